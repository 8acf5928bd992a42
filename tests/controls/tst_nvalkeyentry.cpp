// Calculator-style keystroke entry without a window: key sequences against the entry
// counters, the rendered text and the beeps.
#include "FakeEditHost.h"
#include "NValKeyEntry.h"
#include "NumberText.h"

#include "NumberTestSupport.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

using namespace voxtane;

namespace {

struct Settings {
    int maxDigits = 9;
    int fixDecimal = -1;
    bool prmtNegative = true;
    bool zeroDisplay = false;
    bool delAllClear = false;
    bool readOnly = false;
};

Settings digits(int maxDigits, int fixDecimal)
{
    Settings s;
    s.maxDigits = maxDigits;
    s.fixDecimal = fixDecimal;
    return s;
}

// A control with the entry on top of a windowless edit.
struct Entry {
    FakeEditHost host;
    NValKeyEntry entry{host.core, host};

    explicit Entry(const Settings& s = {})
    {
        auto& f = host.f();
        f.MaxDigits = s.maxDigits;
        f.FixDecimal = s.fixDecimal;
        f.PrmtNegative = s.prmtNegative;
        f.ZeroDisplay = s.zeroDisplay;
        f.DelAllClear = s.delAllClear;
        host.core.Loaded();
        host.readOnly = s.readOnly;
    }

    // The value the control had when it gained the focus, which Escape brings back.
    void start(long double value)
    {
        host.core.SetValue(value);
        host.f().SavedValue = host.f().Value;
    }

    // Typed characters, and key-down keys in braces: {BS} {DEL} {ESC} {HOME} {LEFT}.
    void type(const QString& keys)
    {
        static const QMap<QString, int> keyDown = {
            {"BS", VK_BACK}, {"DEL", VK_DELETE}, {"ESC", VK_ESCAPE}, {"HOME", VK_HOME}, {"LEFT", VK_LEFT}};
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (keys[i] == '{') {
                const qsizetype end = keys.indexOf('}', i);
                const QString name = keys.mid(i + 1, end - i - 1);
                if (!keyDown.contains(name))
                    qFatal("unknown key in test table: %s", qPrintable(name));
                entry.KeyDown(keyDown[name]);
                i = end;
            } else {
                char key = keys[i].toLatin1();
                entry.KeyPress(key);
            }
        }
    }

    const NValEditFields& f() { return host.f(); }
};

} // namespace

Q_DECLARE_METATYPE(Settings)

class TestNValKeyEntry : public QObject {
    Q_OBJECT

private slots:
    void keySequences_data();
    void keySequences();
    void loneMinusIsNegativeZero();
    void refusalsDoNotRender_data();
    void refusalsDoNotRender();
    void characterFilter_data();
    void characterFilter();
    void keyDownTable_data();
    void keyDownTable();
    void homeSelectsAllEvenReadOnly();
    void entryText();
    void randomKeySequencesKeepTheInvariants();
};

void TestNValKeyEntry::keySequences_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("start"); // value at focus gain; Escape brings it back
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("digitCount");
    QTest::addColumn<int>("decimalCount");
    QTest::addColumn<bool>("pointEntered");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<int>("beeps");

    Settings zeroShown;
    zeroShown.zeroDisplay = true;
    Settings noNegatives;
    noNegatives.prmtNegative = false;
    Settings delAll;
    delAll.delAllClear = true;
    Settings readOnly;
    readOnly.readOnly = true;
    const Settings lengthField = digits(2, 0);

    auto row = [](const char* name, const Settings& s, const char* start, const char* keys, const char* text,
                  const char* value, int digitCount, int decimalCount, bool point, bool negative, int beeps) {
        QTest::newRow(name) << s << QString(start) << QString(keys) << QString(text) << QString(value)
                            << digitCount << decimalCount << point << negative << beeps;
    };

    // The minus key and negative zero.
    row("lone minus", {}, "0", "-", "-", "0", 0, 0, false, true, 0);
    row("lone minus with ZeroDisplay", zeroShown, "0", "-", "-0", "0", 0, 0, false, true, 0);
    row("minus then digit", {}, "0", "-5", "-5", "-5", 1, 0, false, true, 0);
    row("second minus flips back", {}, "0", "-5-", "5", "5", 1, 0, false, false, 0);
    row("minus twice on empty", {}, "0", "--", "", "0", 0, 0, false, false, 0);
    row("minus flips a decimal entry", {}, "0", "1.5-", "-1.5", "-1.5", 2, 1, true, true, 0);
    row("minus at a pending point", {}, "0", "12.-", "-12.", "-12", 2, 0, true, true, 0);
    row("minus, zero, minus, point stays positive", {}, "0", "-0-.", "0.", "0", 1, 0, true, false, 0);
    row("negative zero from outside then point", {}, "-0", ".", "0.", "0", 1, 0, true, false, 0);
    row("PrmtNegative off beeps", noNegatives, "0", "5-", "5", "5", 1, 0, false, false, 1);

    // Digits.
    row("zero into empty counts nothing", {}, "0", "0", "", "0", 0, 0, false, false, 0);
    row("zero into empty with ZeroDisplay", zeroShown, "0", "0", "0", "0", 0, 0, false, false, 0);
    row("zero then seven", {}, "0", "07", "7", "7", 1, 0, false, false, 0);
    row("grouped as typed", {}, "0", "1234567", "1,234,567", "1234567", 7, 0, false, false, 0);
    row("minus, zero, digit", {}, "0", "-05", "-5", "-5", 1, 0, false, true, 0);
    row("length field refuses a third digit", lengthField, "85", "6", "85", "85", 2, 0, false, false, 1);
    row("MaxDigits 5 FixDecimal 2 integer limit", digits(5, 2), "0", "1234", "123", "123", 3, 0, false, false, 1);
    row("MaxDigits 5 FixDecimal 2 decimal limit", digits(5, 2), "0", "123.456", "123.45", "123.45", 5, 2, true, false, 1);
    row("FixDecimal 2 allows two decimals", digits(9, 2), "0", "7.25", "7.25", "7.25", 3, 2, true, false, 0);
    row("all fifteen digits", digits(15, -1), "0", "1234567890123456", "123,456,789,012,345",
        "123456789012345", 15, 0, false, false, 1);
    row("value 2.7 shown as 3 then 4", lengthField, "2.7", "4", "34", "34", 2, 0, false, false, 0);
    row("refused digit still rounds", digits(1, 0), "2.7", "4", "3", "3", 1, 0, false, false, 1);
    row("negative value rounds away from zero", lengthField, "-2.5", "1", "-31", "-31", 2, 0, false, true, 0);

    // A start that the text shows rounded into one more digit: that digit counts.
    const Settings countField = digits(4, 0);
    row("length field shows 9.5 as 10, then 6", lengthField, "9.5", "6", "10", "10", 2, 0, false, false, 1);
    row("count field shows 999.5 as 1,000, then 5", countField, "999.5", "5", "1,000", "1000", 4, 0, false, false, 1);
    row("count field shows 9.995 as 10, then 1 1 2", countField, "9.995", "112", "1,011", "1011", 4, 0, false, false, 1);
    row("floating 999.96 shows 1,000, then 5", digits(4, -1), "999.96", "5", "1,000", "1000", 4, 0, false, false, 1);
    row("floating 999.96 has no room for a point", digits(4, -1), "999.96", ".", "1,000", "999.96", 4, 0, false, false, 1);

    // The point key.
    row("pending point on empty", {}, "0", ".", "0.", "0", 1, 0, true, false, 0);
    row("point then digit", {}, "0", ".5", "0.5", "0.5", 2, 1, true, false, 0);
    row("1.0 keeps its zero", {}, "0", "1.0", "1.0", "1", 2, 1, true, false, 0);
    row("1.01", {}, "0", "1.01", "1.01", "1.01", 3, 2, true, false, 0);
    row("0.05", {}, "0", ".05", "0.05", "0.05", 3, 2, true, false, 0);
    row("minus then point", {}, "0", "-.5", "-0.5", "-0.5", 2, 1, true, true, 0);
    row("FixDecimal 0 refuses the point", lengthField, "0", "5.", "5", "5", 1, 0, false, false, 1);
    row("second point beeps", {}, "0", "1..", "1.", "1", 1, 0, true, false, 1);
    row("point after decimals beeps", {}, "0", "1.5.", "1.5", "1.5", 2, 1, true, false, 1);
    row("point with no room left", digits(3, -1), "0", "123.", "123", "123", 3, 0, false, false, 1);
    row("MaxDigits 1 pending point hides", digits(1, -1), "0", ".", "0", "0", 1, 0, true, false, 0);
    row("MaxDigits 1 refuses the decimal", digits(1, -1), "0", ".5", "0", "0", 1, 0, true, false, 1);

    // Backspace.
    row("backspace over a pending point", {}, "0", "12.{BS}", "1", "1", 1, 0, false, false, 0);
    row("backspace to a pending point", {}, "0", "1.25{BS}{BS}", "1.", "1", 1, 0, true, false, 0);
    row("backspace three times from 1.25", {}, "0", "1.25{BS}{BS}{BS}", "", "0", 0, 0, false, false, 0);
    row("backspace on -12", {}, "0", "-12{BS}", "-1", "-1", 1, 0, false, true, 0);
    row("backspace twice on -12", {}, "0", "-12{BS}{BS}", "", "0", 0, 0, false, false, 0);
    row("backspace on -12 then minus", {}, "0", "-12{BS}-", "1", "1", 1, 0, false, false, 0);
    row("backspace on lone minus", {}, "0", "-{BS}", "", "0", 0, 0, false, false, 0);
    row("backspace keeps the minus of -0.5", {}, "0", "-.5{BS}", "-0.", "0", 1, 0, true, true, 0);
    row("backspace on fixed decimals", digits(9, 2), "3.5", "{BS}", "3.5", "3.5", 2, 1, true, false, 0);
    row("backspace on empty", {}, "0", "{BS}", "", "0", 0, 0, false, false, 0);

    // Selection from Home, then a key starts a fresh entry.
    row("selection then digit", {}, "-12", "{HOME}5", "5", "5", 1, 0, false, false, 0);
    row("selection then minus", {}, "-12", "{HOME}-", "-", "0", 0, 0, false, true, 0);
    row("selection then point keeps the minus", {}, "-12", "{HOME}.", "-0.", "0", 1, 0, true, true, 0);
    row("selection then backspace", {}, "12.5", "{HOME}{BS}", "", "0", 0, 0, false, false, 0);

    // Delete.
    row("delete without selection does nothing", {}, "12", "{DEL}", "12", "12", 2, 0, false, false, 0);
    row("delete with DelAllClear", delAll, "-12", "{DEL}", "", "0", 0, 0, false, false, 0);
    row("delete with selection", {}, "-12", "{HOME}{DEL}", "", "0", 0, 0, false, false, 0);

    // Escape, Left.
    row("escape brings back the start", {}, "-7.5", "{HOME}123{ESC}", "-7.5", "-7.5", 2, 1, true, true, 0);
    row("escape shows the start normalised", {}, "12", "{BS}.{ESC}", "12", "12", 2, 0, false, false, 0);
    row("left does nothing", {}, "12", "{LEFT}3", "123", "123", 3, 0, false, false, 0);

    // ReadOnly: no key changes the value, and nothing beeps.
    row("read-only drops characters", readOnly, "12", "5-.,", "12", "12", 2, 0, false, false, 0);
    row("read-only ignores editing keys", readOnly, "12", "{BS}{DEL}{ESC}", "12", "12", 2, 0, false, false, 0);

    // Characters that are no keys of the entry.
    row("other characters dropped silently", {}, "0", "1, +a\b\r\x1b" "2", "12", "12", 2, 0, false, false, 0);
}

void TestNValKeyEntry::keySequences()
{
    QFETCH(Settings, settings);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(int, digitCount);
    QFETCH(int, decimalCount);
    QFETCH(bool, pointEntered);
    QFETCH(bool, negative);
    QFETCH(int, beeps);

    Entry e(settings);
    e.start(number(start));
    e.type(keys);

    QCOMPARE(QString::fromStdString(e.host.text), text);
    QCOMPARE(e.f().Value, number(value));
    QCOMPARE(e.f().DigitCount, digitCount);
    QCOMPARE(e.f().DecimalCount, decimalCount);
    QCOMPARE(e.f().PointEntered, pointEntered);
    QCOMPARE(e.f().Negative, negative);
    QCOMPARE(e.host.beeps, beeps);
    QCOMPARE(e.host.messages.size(), std::size_t(0));
    if (!settings.readOnly) {
        // Each accepted key renders, which leaves the caret at the end, nothing selected.
        QCOMPARE(e.host.selStart, static_cast<int>(e.host.text.size()));
        QCOMPARE(e.host.selLength, 0);
    }
}

void TestNValKeyEntry::loneMinusIsNegativeZero()
{
    Entry e;
    e.type("-");
    QCOMPARE(e.f().Value, 0.0L);
    QVERIFY(std::signbit(e.f().Value));
    e.type("5");
    QCOMPARE(e.f().Value, -5.0L);
}

// A refused key changes only what the refusal table names and leaves the screen alone.
void TestNValKeyEntry::refusalsDoNotRender_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("digitCount");
    QTest::addColumn<int>("decimalCount");

    Settings noNegatives;
    noNegatives.prmtNegative = false;
    QTest::newRow("minus not permitted") << noNegatives << "0" << "12" << "-" << "12" << 2 << 0;
    QTest::newRow("point with FixDecimal 0") << digits(4, 0) << "0" << "12" << "." << "12" << 2 << 0;
    QTest::newRow("point with no room") << digits(2, -1) << "0" << "12" << "." << "12" << 2 << 0;
    QTest::newRow("digit beyond MaxDigits rounds Value") << digits(1, 0) << "2.7" << "" << "4" << "3" << 1 << 0;
    QTest::newRow("decimal beyond MaxDigits") << digits(3, -1) << "0" << "1.23" << "4" << "1.23" << 3 << 2;
    QTest::newRow("integer digit beyond the fixed share") << digits(5, 2) << "0" << "123" << "4" << "123" << 3 << 0;
    QTest::newRow("decimal beyond FixDecimal") << digits(5, 1) << "0" << "1.2" << "3" << "1.2" << 2 << 1;
}

void TestNValKeyEntry::refusalsDoNotRender()
{
    QFETCH(Settings, settings);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, refused);
    QFETCH(QString, value);
    QFETCH(int, digitCount);
    QFETCH(int, decimalCount);

    Entry e(settings);
    e.start(number(start));
    e.type(keys);
    const std::string textBefore = e.host.text;
    const int writesBefore = e.host.textWrites;
    const int beepsBefore = e.host.beeps;

    e.type(refused);
    QCOMPARE(e.host.beeps, beepsBefore + 1);
    QCOMPARE(e.host.textWrites, writesBefore);
    QCOMPARE(e.host.text, textBefore);
    QCOMPARE(e.f().Value, number(value));
    QCOMPARE(e.f().DigitCount, digitCount);
    QCOMPARE(e.f().DecimalCount, decimalCount);
}

void TestNValKeyEntry::characterFilter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("left");

    QTest::newRow("Ctrl+C goes on") << 3 << false << 3;
    QTest::newRow("Ctrl+C goes on when read-only") << 3 << true << 3;
    QTest::newRow("Ctrl+V goes on") << 22 << false << 22;
    QTest::newRow("Ctrl+X goes on") << 24 << false << 24;
    QTest::newRow("Ctrl+Z goes on") << 26 << false << 26;
    QTest::newRow("Ctrl+V dropped when read-only") << 22 << true << 0;
    QTest::newRow("Ctrl+X dropped when read-only") << 24 << true << 0;
    QTest::newRow("Ctrl+Z dropped when read-only") << 26 << true << 0;
    QTest::newRow("Ctrl+A dropped") << 1 << false << 0;
    QTest::newRow("digit dropped after handling") << int('5') << false << 0;
    QTest::newRow("backspace character dropped") << 8 << false << 0;
    QTest::newRow("lead byte dropped") << 0x82 << false << 0;
    QTest::newRow("half-width katakana dropped") << 0xB1 << false << 0;
}

void TestNValKeyEntry::characterFilter()
{
    QFETCH(int, key);
    QFETCH(bool, readOnly);
    QFETCH(int, left);

    Settings s;
    s.readOnly = readOnly;
    Entry e(s);
    char c = static_cast<char>(key);
    e.entry.KeyPress(c);
    QCOMPARE(static_cast<unsigned char>(c), left);
    QCOMPARE(e.host.beeps, 0);
}

void TestNValKeyEntry::keyDownTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("enterNext");
    QTest::addColumn<bool>("arrowNext");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("focusMoves"); // n: next control, p: previous

    QTest::newRow("Enter passed on") << int(VK_RETURN) << false << false << false << false << "";
    QTest::newRow("Enter with EnterNext") << int(VK_RETURN) << true << false << false << true << "n";
    QTest::newRow("Enter with EnterNext, read-only") << int(VK_RETURN) << true << false << true << true << "n";
    QTest::newRow("Up passed on") << int(VK_UP) << false << false << false << false << "";
    QTest::newRow("Down passed on") << int(VK_DOWN) << false << false << false << false << "";
    QTest::newRow("Up with ArrowNext") << int(VK_UP) << false << true << false << true << "p";
    QTest::newRow("Down with ArrowNext") << int(VK_DOWN) << false << true << false << true << "n";
    QTest::newRow("Down with ArrowNext, read-only") << int(VK_DOWN) << false << true << true << true << "n";
    QTest::newRow("ArrowNext leaves Enter alone") << int(VK_RETURN) << false << true << false << false << "";
    QTest::newRow("Backspace kept") << int(VK_BACK) << false << false << false << true << "";
    QTest::newRow("Backspace kept when read-only") << int(VK_BACK) << false << false << true << true << "";
    QTest::newRow("Delete kept") << int(VK_DELETE) << false << false << false << true << "";
    QTest::newRow("Escape kept") << int(VK_ESCAPE) << false << false << false << true << "";
    QTest::newRow("Home kept") << int(VK_HOME) << false << false << false << true << "";
    QTest::newRow("Left kept") << int(VK_LEFT) << false << false << false << true << "";
    QTest::newRow("Right passed on") << int(VK_RIGHT) << true << true << false << false << "";
    QTest::newRow("End passed on") << int(VK_END) << true << true << false << false << "";
    QTest::newRow("Insert passed on") << int(VK_INSERT) << true << true << false << false << "";
    QTest::newRow("F1 passed on") << 0x70 << true << true << false << false << "";
}

void TestNValKeyEntry::keyDownTable()
{
    QFETCH(int, key);
    QFETCH(bool, enterNext);
    QFETCH(bool, arrowNext);
    QFETCH(bool, readOnly);
    QFETCH(bool, kept);
    QFETCH(QString, focusMoves);

    Settings s;
    s.readOnly = readOnly;
    Entry e(s);
    e.host.f().EnterNext = enterNext;
    e.host.f().ArrowNext = arrowNext;
    e.start(12);
    const int writesBefore = e.host.textWrites;

    QCOMPARE(e.entry.KeepsKey(key), kept);
    QCOMPARE(e.entry.KeyDown(key), kept);
    QString moves;
    for (bool previous : e.host.focusMoves)
        moves += previous ? 'p' : 'n';
    QCOMPARE(moves, focusMoves);
    if (!kept) // a key passed on is left entirely to the edit
        QCOMPARE(e.host.textWrites, writesBefore);
}

void TestNValKeyEntry::homeSelectsAllEvenReadOnly()
{
    Settings s;
    s.readOnly = true;
    Entry e(s);
    e.start(-1234);
    QVERIFY(e.entry.KeyDown(VK_HOME));
    QCOMPARE(e.host.selStart, 0);
    QCOMPARE(e.host.selLength, 6); // "-1,234"
    QCOMPARE(e.f().Value, -1234.0L);
}

void TestNValKeyEntry::entryText()
{
    QCOMPARE(NValKeyEntry::FixedEntryText(12.5L, 3, 1), std::string("12.5"));
    QCOMPARE(NValKeyEntry::FixedEntryText(-1.25L, 2, 1), std::string("-1.3"));
    QCOMPARE(NValKeyEntry::FixedEntryText(7, 4, 0), std::string("7   "));
    QCOMPARE(NValKeyEntry::FixedEntryText(1234567.0L, 2, 0), std::string("1234567"));
}

namespace {

long double maxMagnitude(int maxDigits, int fixDecimal)
{
    return fixDecimal < 0 ? std::pow(10.0L, maxDigits) - 1 : std::pow(10.0L, maxDigits - fixDecimal) - std::pow(10.0L, -fixDecimal);
}

// A start whose text may show it rounded up: a run of nines and a fraction that rounds up,
// ties, or stays just under the maximum; some go beyond it.
std::string roundingStart(const std::function<int(int, int)>& pick, int maxDigits)
{
    static const char* const fractions[] = {"5", "95", "995", "9996", "49", "05", "005", "999999999", "9999999999999"};
    std::string text = pick(0, 3) == 0 ? "-" : "";
    text += pick(0, 4) == 0 ? "0" : std::string(static_cast<std::size_t>(pick(1, maxDigits + 1)), '9');
    return text + "." + fractions[pick(0, std::size(fractions) - 1)];
}

} // namespace

// Random key sequences under random settings, from an empty entry or from a value set by
// the program or pasted, whose text may show it rounded; after every key the entry
// invariants hold, the text shows at most MaxDigits digits and the magnitude stays within
// the maximum, and the text is the control's own rendering of its state.
void TestNValKeyEntry::randomKeySequencesKeepTheInvariants()
{
    std::mt19937_64 random(20261216);
    const std::function<int(int, int)> pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const int sequences = 20000;
    long long keys = 0;

    for (int sequence = 0; sequence < sequences; ++sequence) {
        Settings s = digits(pick(1, 15), -1);
        s.fixDecimal = pick(-1, s.maxDigits - 1);
        s.prmtNegative = pick(0, 3) != 0;
        s.delAllClear = pick(0, 1);
        s.zeroDisplay = pick(0, 1);
        Entry e(s);
        e.host.f().PutAComma = pick(0, 1);
        QString history;

        // Half the sequences start from a value that keeps digits its text does not show;
        // a value the keys built reads back from its own text.
        const bool typedOnly = pick(0, 1) == 0;
        if (!typedOnly) {
            const std::string start = roundingStart(pick, s.maxDigits);
            if (pick(0, 1) == 0) {
                history = QString::fromStdString("SetValue " + start + " ");
                e.start(number(QString::fromStdString(start)));
            } else {
                history = QString::fromStdString("paste " + start + " ");
                e.start(e.host.core.TextToValue(start));
            }
        }

        const int length = pick(1, 80);
        for (int k = 0; k < length; ++k, ++keys) {
            static const char* const others[] = {"-", "-", ".", ".", "{BS}", "{BS}", "{BS}", "{DEL}",
                                                 "{ESC}", "{HOME}", "{LEFT}", "~", "~", "~"};
            const int choice = pick(0, 29);
            const QString key = choice < 16 ? QString(QChar('0' + choice % 10)) : QString(others[choice - 16]);
            history += key;
            if (key == "~") {
                // The focus leaves and comes back: the value is applied afresh and saved.
                e.host.core.SetValue(e.f().Value);
                e.host.f().SavedValue = e.f().Value;
            } else {
                e.type(key);
            }

            const auto& f = e.f();
            const QByteArray context = "M" + QByteArray::number(s.maxDigits) + " F" + QByteArray::number(s.fixDecimal)
                                       + (s.prmtNegative ? "" : " no negatives") + " keys " + history.toLatin1()
                                       + " text " + QByteArray::fromStdString(e.host.text);

            if (typedOnly) {
                const auto readBack = StrToFloat(FormatFixed(f.Value, f.DecimalCount));
                QVERIFY2(readBack && *readBack == f.Value, context);
            }
            QVERIFY2(f.DigitCount >= 0 && f.DigitCount <= f.MaxDigits, context);
            QVERIFY2(std::fabs(f.Value) <= maxMagnitude(f.MaxDigits, f.FixDecimal) * (1 + 1e-15L), context);
            QVERIFY2(f.DecimalCount >= 0 && (f.PointEntered || f.DecimalCount == 0), context);
            if (f.FixDecimal >= 0)
                QVERIFY2(f.DecimalCount <= f.FixDecimal, context);
            if (f.Value == 0 && !f.PointEntered)
                QVERIFY2(f.DigitCount == 0 && f.DecimalCount == 0, context);
            QVERIFY2(!(f.Value < 0) || f.Negative, context);
            QVERIFY2(!f.Negative || f.PrmtNegative, context);
            const auto digitsShown = std::count_if(e.host.text.begin(), e.host.text.end(),
                                                   [](char c) { return c >= '0' && c <= '9'; });
            QVERIFY2(digitsShown <= f.MaxDigits, context);
            // The counters describe the number as shown; a zero shows at most a 0 that
            // counts no digit.
            QVERIFY2(digitsShown == f.DigitCount || (f.DigitCount == 0 && digitsShown <= 1), context);
            // A minus shows exactly while one is in effect.
            QVERIFY2((e.host.text.find('-') != std::string::npos) == f.Negative, context);

            // The text is what the control renders for this state; a value too small to
            // count any digit may also have been rendered as zero (SetValue does so).
            auto rendered = [&](long double v) {
                FakeEditHost fresh;
                fresh.f() = f;
                fresh.core.ShowValue(v);
                return fresh.text;
            };
            QVERIFY2(rendered(f.Value) == e.host.text
                         || (f.DigitCount == 0 && !f.PointEntered && rendered(0) == e.host.text),
                     context);
        }
    }
    qInfo("%d random key sequences, %lld keys, invariants checked after every key", sequences, keys);
}

QTEST_APPLESS_MAIN(TestNValKeyEntry)
#include "tst_nvalkeyentry.moc"
