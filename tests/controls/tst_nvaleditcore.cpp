#include "FakeEditHost.h"
#include "NumberText.h"

#include "NumberTestSupport.h"

#include <QtTest>

#include <cmath>
#include <random>

using namespace voxtane;

namespace {

struct Settings {
    int maxDigits = 9;
    int fixDecimal = -1;
    bool prmtNegative = true;
    bool zeroDisplay = false;
    bool putAComma = true;
    char leadingChar = ' ';
};

void apply(FakeEditHost& host, const Settings& s)
{
    auto& f = host.f();
    f.MaxDigits = s.maxDigits;
    f.FixDecimal = s.fixDecimal;
    f.PrmtNegative = s.prmtNegative;
    f.ZeroDisplay = s.zeroDisplay;
    f.PutAComma = s.putAComma;
    f.LeadingChar = s.leadingChar;
}

Settings digits(int maxDigits, int fixDecimal)
{
    Settings s;
    s.maxDigits = maxDigits;
    s.fixDecimal = fixDecimal;
    return s;
}

} // namespace

Q_DECLARE_METATYPE(Settings)

class TestNValEditCore : public QObject {
    Q_OBJECT

private slots:
    void construction();
    void setValue_data();
    void setValue();
    void shownValueIsTheNumberAsShown_data();
    void shownValueIsTheNumberAsShown();
    void designTimeConflictsRaise_data();
    void designTimeConflictsRaise();
    void pendingPointShowsUntilDigitsAreFull();
    void unchangedTextIsNotWritten();
    void minusColour();
    void equalColoursNeverTouchTheFont();
    void colourChangedFromOutside();
    void colourChangedFromOutsideWithoutMinusColour_data();
    void colourChangedFromOutsideWithoutMinusColour();
    void loadingShowsOnceAfterwards_data();
    void loadingShowsOnceAfterwards();
    void maxDigitsSetter_data();
    void maxDigitsSetter();
    void fixDecimalSetter_data();
    void fixDecimalSetter();
    void fixDecimalFloatingKeepsText();
    void prmtNegativeSetter();
    void leadingCharSetter();
    void putACommaSetter();
    void zeroDisplaySetterDoesNotNormalise();
    void anyValueKeepsTheInvariants();
};

void TestNValEditCore::construction()
{
    FakeEditHost host;
    const auto& f = host.f();
    QCOMPARE(f.MaxDigits, 9);
    QCOMPARE(f.FixDecimal, -1);
    QVERIFY(f.PrmtNegative);
    QVERIFY(f.PutAComma);
    QCOMPARE(f.LeadingChar, ' ');
    QCOMPARE(f.MinusColor, clWindowText);
    QCOMPARE(f.PlainColor, clWindowText);
    QVERIFY(!f.ZeroDisplay && !f.Negative && !f.PointEntered && !f.ReparseOnSetText);
    QCOMPARE(f.Value, 0.0L);
    QCOMPARE(host.textWrites, 0);

    host.core.Loaded();
    QCOMPARE(host.text, std::string());
    QCOMPARE(f.Value, 0.0L);
    QVERIFY(f.ReparseOnSetText);
}

void TestNValEditCore::setValue_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text"); // Latin-1 stands for code page 932 bytes
    QTest::addColumn<int>("digitCount");
    QTest::addColumn<int>("decimalCount");
    QTest::addColumn<bool>("negative");

    Settings zeroShown;
    zeroShown.zeroDisplay = true;
    Settings noComma;
    noComma.putAComma = false;
    Settings noNegatives;
    noNegatives.prmtNegative = false;
    Settings dollar;
    dollar.leadingChar = '$';
    Settings dollarZero = dollar;
    dollarZero.zeroDisplay = true;
    Settings fix2ZeroShown = digits(9, 2);
    fix2ZeroShown.zeroDisplay = true;
    Settings lengthField = digits(2, 0);
    lengthField.zeroDisplay = true;
    Settings countField = digits(4, 0);
    countField.zeroDisplay = true;
    countField.putAComma = false;
    Settings highKana;
    highKana.leadingChar = static_cast<char>(0xB1);

    QTest::newRow("zero is empty") << Settings{} << "0" << "0" << "" << 0 << 0 << false;
    QTest::newRow("zero with ZeroDisplay") << zeroShown << "0" << "0" << "0" << 0 << 0 << false;
    QTest::newRow("tiny is kept but shown as zero") << digits(9, 2) << "0.004" << "0.004" << "" << 0 << 0 << false;
    QTest::newRow("tiny negative is a bare minus") << digits(9, 2) << "-0.004" << "-0.004" << "-" << 0 << 0 << true;
    QTest::newRow("tiny negative with ZeroDisplay") << fix2ZeroShown << "-0.004" << "-0.004" << "-0" << 0 << 0 << true;
    QTest::newRow("threshold itself is not zero") << digits(9, 2) << "0.005" << "0.005" << "0.01" << 3 << 2 << false;
    QTest::newRow("largest of two digits") << digits(2, 0) << "99" << "99" << "99" << 2 << 0 << false;
    QTest::newRow("too large is clamped") << digits(2, 0) << "100" << "99" << "99" << 2 << 0 << false;
    QTest::newRow("huge clamps to fixed maximum") << digits(9, 2) << "1e12" << "9999999.99" << "9,999,999.99" << 9 << 2 << false;
    QTest::newRow("surplus decimals only shorten the text") << digits(9, 2) << "1.239" << "1.239" << "1.24" << 3 << 2 << false;
    QTest::newRow("length field rounds the text") << digits(2, 0) << "8.7" << "8.7" << "9" << 1 << 0 << false;
    QTest::newRow("cut counting text keeps the value") << digits(4, -1) << "3.14159" << "3.14159" << "3.142" << 4 << 3 << false;
    QTest::newRow("cut at the point drops decimals") << digits(4, -1) << "1234.7" << "1234.7" << "1,235" << 4 << 0 << false;
    QTest::newRow("rounding carries into a new digit") << lengthField << "9.5" << "9.5" << "10" << 2 << 0 << false;
    QTest::newRow("a tie rounds away from zero") << countField << "0.5" << "0.5" << "1" << 1 << 0 << false;
    QTest::newRow("count field 999.5 shows four digits") << countField << "999.5" << "999.5" << "1000" << 4 << 0 << false;
    QTest::newRow("count field 9.995 shows two digits") << countField << "9.995" << "9.995" << "10" << 2 << 0 << false;
    QTest::newRow("floating decimals give way to fit") << digits(4, -1) << "999.96" << "999.96" << "1,000" << 4 << 0 << false;
    QTest::newRow("floating decimals give way one at a time") << digits(3, -1) << "9.996" << "9.996" << "10.0" << 3 << 1 << false;
    QTest::newRow("negatives made positive") << noNegatives << "-5" << "5" << "5" << 1 << 0 << false;
    QTest::newRow("floating decimals") << Settings{} << "1234.5" << "1234.5" << "1,234.5" << 5 << 1 << false;
    QTest::newRow("negative grouped") << Settings{} << "-1234.5" << "-1234.5" << "-1,234.5" << 5 << 1 << true;
    QTest::newRow("without grouping") << noComma << "1234.5" << "1234.5" << "1234.5" << 5 << 1 << false;
    QTest::newRow("a value below one counts its zero") << Settings{} << "0.25" << "0.25" << "0.25" << 3 << 2 << false;
    QTest::newRow("fixed decimals padded") << digits(9, 2) << "5" << "5" << "5.00" << 3 << 2 << false;
    QTest::newRow("fifteen digits") << digits(15, -1) << "1e20" << "999999999999999" << "999,999,999,999,999" << 15 << 0 << false;
    QTest::newRow("leading character before the minus") << dollar << "-5" << "-5" << "$-5" << 1 << 0 << true;
    QTest::newRow("leading character hidden at zero") << dollar << "0" << "0" << "" << 0 << 0 << false;
    QTest::newRow("leading character with ZeroDisplay") << dollarZero << "0" << "0" << "$0" << 0 << 0 << false;
    QTest::newRow("leading byte above 0x7F counts") << highKana << "7" << "7" << QString::fromLatin1("\xB1" "7") << 1 << 0 << false;
    QTest::newRow("length field stored value") << lengthField << "8" << "8" << "8" << 1 << 0 << false;
    QTest::newRow("count field without grouping") << countField << "10" << "10" << "10" << 2 << 0 << false;
    QTest::newRow("count field thousands") << countField << "9999" << "9999" << "9999" << 4 << 0 << false;
}

void TestNValEditCore::setValue()
{
    QFETCH(Settings, settings);
    QFETCH(QString, input);
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(int, digitCount);
    QFETCH(int, decimalCount);
    QFETCH(bool, negative);

    FakeEditHost host;
    apply(host, settings);
    host.core.SetValue(number(input));
    const auto& f = host.f();
    QCOMPARE(f.Value, number(value));
    QCOMPARE(QByteArray::fromStdString(host.text), text.toLatin1());
    QCOMPARE(f.DigitCount, digitCount);
    QCOMPARE(f.DecimalCount, decimalCount);
    QCOMPARE(f.PointEntered, decimalCount > 0);
    QCOMPARE(f.Negative, negative);
    QCOMPARE(host.selStart, static_cast<int>(host.text.size()));
    QCOMPARE(host.selLength, 0);
    QVERIFY(f.ReparseOnSetText);
}

void TestNValEditCore::shownValueIsTheNumberAsShown_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");

    QTest::newRow("length 8.7 shows 9") << digits(2, 0) << "8.7" << "9";
    QTest::newRow("count 0.5 shows 1") << digits(4, 0) << "0.5" << "1";
    QTest::newRow("count 0.49 shows 0") << digits(4, 0) << "0.49" << "0";
    QTest::newRow("negative tie away from zero") << digits(2, 0) << "-2.5" << "-3";
    QTest::newRow("tiny value shows nothing") << digits(9, 2) << "0.004" << "0";
    QTest::newRow("fixed decimals") << digits(9, 2) << "1.239" << "1.24";
    QTest::newRow("floating decimals given way") << digits(4, -1) << "999.96" << "1000";
    QTest::newRow("clamped") << digits(2, 0) << "150" << "99";
}

void TestNValEditCore::shownValueIsTheNumberAsShown()
{
    QFETCH(Settings, settings);
    QFETCH(QString, input);
    QFETCH(QString, shown);

    FakeEditHost host;
    apply(host, settings);
    host.core.SetValue(number(input));
    QCOMPARE(host.core.ShownValue(), number(shown));
}

void TestNValEditCore::designTimeConflictsRaise_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");

    Settings noNegatives;
    noNegatives.prmtNegative = false;
    QTest::newRow("negative not permitted") << noNegatives << "-5" << "PrmtNegative と矛盾します";
    QTest::newRow("beyond the maximum") << digits(2, 0) << "100" << "MaxDigits, FixDecimal と矛盾します";
    QTest::newRow("more digits than shown") << digits(4, -1) << "3.14159" << "MaxDigits と矛盾します";
    QTest::newRow("more decimals than fixed") << digits(9, 2) << "1.239" << "FixDecimal と矛盾します";
    QTest::newRow("exactly the maximum is fine") << digits(2, 0) << "99" << "";
}

void TestNValEditCore::designTimeConflictsRaise()
{
    QFETCH(Settings, settings);
    QFETCH(QString, input);
    QFETCH(QString, message);

    FakeEditHost host;
    host.designing = true;
    apply(host, settings);
    host.core.SetValue(1);
    const std::string textBefore = host.text;

    if (message.isEmpty()) {
        host.core.SetValue(number(input));
        QCOMPARE(host.f().Value, number(input));
        return;
    }
    try {
        host.core.SetValue(number(input));
        QFAIL("no exception");
    } catch (const ENValEditError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    QCOMPARE(host.f().Value, 1.0L);
    QCOMPARE(host.text, textBefore);
}

void TestNValEditCore::pendingPointShowsUntilDigitsAreFull()
{
    FakeEditHost host;
    auto& f = host.f();
    f.MaxDigits = 3;
    f.PointEntered = true;
    f.DigitCount = 2;
    host.core.StoreValue(12);
    QCOMPARE(host.text, std::string("12."));

    f.MaxDigits = 2;
    host.core.StoreValue(12);
    QCOMPARE(host.text, std::string("12"));
}

void TestNValEditCore::unchangedTextIsNotWritten()
{
    FakeEditHost host;
    host.core.SetValue(42);
    QCOMPARE(host.textWrites, 1);
    host.core.SetValue(42);
    host.core.StoreValue(42);
    QCOMPARE(host.textWrites, 1);
}

void TestNValEditCore::minusColour()
{
    FakeEditHost host;
    host.core.SetMinusColor(clRed);
    host.core.SetValue(-1);
    QCOMPARE(host.fontColor, clRed);
    host.core.SetValue(1);
    QCOMPARE(host.fontColor, clWindowText);
    host.core.SetValue(-0.0000000001L); // shown as a bare minus
    QCOMPARE(host.fontColor, clRed);
    QVERIFY(!host.f().ColorChanging);
    QCOMPARE(host.f().PlainColor, clWindowText);
}

void TestNValEditCore::equalColoursNeverTouchTheFont()
{
    FakeEditHost host;
    host.core.SetValue(-1);
    host.core.SetValue(1);
    QCOMPARE(host.colorWrites, 0);
}

void TestNValEditCore::colourChangedFromOutside()
{
    FakeEditHost host;
    host.core.SetMinusColor(clRed);
    host.core.SetValue(-1);
    host.ChangeFontColorFromOutside(clBlue);
    QCOMPARE(host.fontColor, clRed);
    QCOMPARE(host.f().PlainColor, clBlue);
    QVERIFY(!host.f().ColorChanging);
    host.core.SetValue(1);
    QCOMPARE(host.fontColor, clBlue);
}

void TestNValEditCore::colourChangedFromOutsideWithoutMinusColour_data()
{
    QTest::addColumn<bool>("designing");
    QTest::newRow("run time") << false;
    QTest::newRow("design time") << true;
}

void TestNValEditCore::colourChangedFromOutsideWithoutMinusColour()
{
    QFETCH(bool, designing);
    FakeEditHost host;
    host.designing = designing;
    host.core.SetValue(-1);
    host.ChangeFontColorFromOutside(clBlue);
    QCOMPARE(host.f().PlainColor, clBlue);
    QCOMPARE(host.f().MinusColor, clBlue);
    QCOMPARE(host.fontColor, clBlue);
    host.core.SetValue(1);
    QCOMPARE(host.fontColor, clBlue);
}

void TestNValEditCore::loadingShowsOnceAfterwards_data()
{
    QTest::addColumn<int>("maxDigits");
    QTest::addColumn<bool>("putAComma");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("digitCount");

    QTest::newRow("length field") << 2 << true << 8 << "8" << 1;
    QTest::newRow("count field") << 4 << false << 10 << "10" << 2;
    QTest::newRow("stored value beyond the digits") << 2 << true << 150 << "99" << 2;
}

void TestNValEditCore::loadingShowsOnceAfterwards()
{
    QFETCH(int, maxDigits);
    QFETCH(bool, putAComma);
    QFETCH(int, stored);
    QFETCH(QString, text);
    QFETCH(int, digitCount);

    // Stored settings arrive through the setters in declaration order.
    FakeEditHost host;
    host.reading = true;
    host.core.SetMaxDigits(maxDigits);
    host.core.SetFixDecimal(0);
    host.core.SetZeroDisplay(true);
    host.core.SetValue(stored);
    host.core.SetPutAComma(putAComma);
    QCOMPARE(host.textWrites, 0);
    QVERIFY(!host.f().ReparseOnSetText);

    host.reading = false;
    host.core.Loaded();
    const auto& f = host.f();
    QCOMPARE(QString::fromStdString(host.text), text);
    QCOMPARE(host.textWrites, 1);
    QCOMPARE(f.DigitCount, digitCount);
    QCOMPARE(f.DecimalCount, 0);
    QCOMPARE(f.SavedValue, f.Value);
    QVERIFY(f.ReparseOnSetText);
}

void TestNValEditCore::maxDigitsSetter_data()
{
    QTest::addColumn<bool>("designing");
    QTest::addColumn<int>("fixDecimal");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("maxDigits");
    QTest::addColumn<QString>("newValue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("16 ignored at run time") << false << -1 << "5" << 16 << 9 << "5" << "5" << "";
    QTest::newRow("0 ignored at run time") << false << -1 << "5" << 0 << 9 << "5" << "5" << "";
    QTest::newRow("out of range at design time") << true << -1 << "5" << 16 << 9 << "5" << "5" << "MaxDigits は 1 から 15 までです。";
    QTest::newRow("not above FixDecimal ignored") << false << 2 << "5" << 2 << 9 << "5" << "5.00" << "";
    QTest::newRow("not above FixDecimal at design time") << true << 2 << "5" << 2 << 9 << "5" << "5.00" << "小数桁指定と矛盾しています";
    QTest::newRow("too small clamps at run time") << false << -1 << "12345" << 3 << 3 << "999" << "999" << "";
    QTest::newRow("too small zeroes at design time") << true << -1 << "12345" << 3 << 3 << "0" << "" << "最大桁数を超えるため Value をゼロにします";
    QTest::newRow("enough digits changes nothing") << false << -1 << "0.25" << 3 << 3 << "0.25" << "0.25" << "";
    QTest::newRow("fewer decimals shown") << false << -1 << "0.25" << 2 << 2 << "0.25" << "0.3" << "";
    QTest::newRow("fixed decimals are needed") << false << 2 << "5" << 3 << 3 << "5" << "5.00" << "";
}

void TestNValEditCore::maxDigitsSetter()
{
    QFETCH(bool, designing);
    QFETCH(int, fixDecimal);
    QFETCH(QString, value);
    QFETCH(int, n);
    QFETCH(int, maxDigits);
    QFETCH(QString, newValue);
    QFETCH(QString, text);
    QFETCH(QString, message);

    FakeEditHost host;
    host.f().FixDecimal = fixDecimal;
    host.core.SetValue(number(value));
    host.designing = designing;
    host.core.SetMaxDigits(n);

    QCOMPARE(host.f().MaxDigits, maxDigits);
    QCOMPARE(host.f().Value, number(newValue));
    QCOMPARE(QString::fromStdString(host.text), text);
    QStringList messages;
    for (const auto& m : host.messages)
        messages << QString::fromStdString(m);
    QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(host.beeps, message.isEmpty() ? 0 : 1);
}

void TestNValEditCore::fixDecimalSetter_data()
{
    QTest::addColumn<bool>("designing");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("fixDecimal");
    QTest::addColumn<QString>("newValue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("at MaxDigits clamps below it") << false << "0" << 9 << 8 << "0" << "" << "";
    QTest::newRow("below -1 becomes -1") << false << "0" << -5 << -1 << "0" << "" << "";
    QTest::newRow("out of range at design time") << true << "0" << 9 << -1 << "0" << "" << "値が不正です";
    QTest::newRow("decimals cut, not rounded") << false << "3.456" << 1 << 1 << "3.4" << "3.4" << "";
    QTest::newRow("cut reported at design time") << true << "3.456" << 1 << 1 << "3.4" << "3.4" << "Value の小数桁数を指定桁数に変更します";
    QTest::newRow("no decimals keeps the sign") << false << "-2.9" << 0 << 0 << "-2" << "-2" << "";
    QTest::newRow("whole number padded") << false << "5" << 2 << 2 << "5" << "5.00" << "";
}

void TestNValEditCore::fixDecimalSetter()
{
    QFETCH(bool, designing);
    QFETCH(QString, value);
    QFETCH(int, n);
    QFETCH(int, fixDecimal);
    QFETCH(QString, newValue);
    QFETCH(QString, text);
    QFETCH(QString, message);

    FakeEditHost host;
    host.core.SetValue(number(value));
    host.designing = designing;
    host.core.SetFixDecimal(n);

    QCOMPARE(host.f().FixDecimal, fixDecimal);
    QCOMPARE(host.f().Value, number(newValue));
    QCOMPARE(QString::fromStdString(host.text), text);
    QCOMPARE(host.messages.size(), message.isEmpty() ? 0u : 1u);
    if (!message.isEmpty()) {
        QCOMPARE(QString::fromStdString(host.messages.front()), message);
        QCOMPARE(host.beeps, 1);
    }
}

void TestNValEditCore::fixDecimalFloatingKeepsText()
{
    FakeEditHost host;
    host.core.SetFixDecimal(2);
    host.core.SetValue(5);
    QCOMPARE(host.text, std::string("5.00"));
    host.core.SetFixDecimal(-1);
    QCOMPARE(host.text, std::string("5.00"));
}

void TestNValEditCore::prmtNegativeSetter()
{
    FakeEditHost host;
    host.core.SetValue(-3);
    host.core.SetPrmtNegative(false);
    QCOMPARE(host.f().Value, 3.0L);
    QVERIFY(!host.f().Negative);
    QCOMPARE(host.text, std::string("3"));
    QVERIFY(host.messages.empty());

    FakeEditHost designed;
    designed.core.SetValue(-3);
    designed.designing = true;
    designed.core.SetPrmtNegative(false);
    QCOMPARE(designed.f().Value, 3.0L);
    QCOMPARE(designed.messages, std::vector<std::string>{"Value を正の数に変換します"});
    QCOMPARE(designed.beeps, 0);
}

void TestNValEditCore::leadingCharSetter()
{
    FakeEditHost host;
    host.core.SetLeadingChar('\t');
    QCOMPARE(host.f().LeadingChar, ' ');
    host.core.SetValue(5);
    host.core.SetLeadingChar('$');
    QCOMPARE(host.text, std::string("$5"));

    FakeEditHost orphan;
    orphan.hasParent = false;
    orphan.f().Value = 5;
    orphan.core.SetLeadingChar('$');
    QCOMPARE(orphan.f().LeadingChar, '$');
    QCOMPARE(orphan.textWrites, 0);
}

void TestNValEditCore::putACommaSetter()
{
    FakeEditHost host;
    host.core.SetValue(1234567);
    QCOMPARE(host.text, std::string("1,234,567"));
    host.core.SetPutAComma(false);
    QCOMPARE(host.text, std::string("1234567"));
    host.core.SetPutAComma(true);
    QCOMPARE(host.text, std::string("1,234,567"));
}

void TestNValEditCore::zeroDisplaySetterDoesNotNormalise()
{
    FakeEditHost host;
    host.f().Value = 0.25; // stored as keystroke entry would, counters left at zero
    host.core.SetZeroDisplay(true);
    QCOMPARE(host.f().Value, 0.25L);
    QCOMPARE(host.text, std::string("0"));
}

// Whatever value arrives under whatever settings, at run time SetValue never throws, keeps
// the invariants, and the text shows the value rounded to DecimalCount decimals.
void TestNValEditCore::anyValueKeepsTheInvariants()
{
    std::mt19937_64 random(20261215);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const char leadingChars[] = {' ', '$', '\\', '*', static_cast<char>(0xB1)};
    int cases = 0;

    for (int i = 0; i < 20000; ++i, ++cases) {
        FakeEditHost host;
        auto& f = host.f();
        f.MaxDigits = pick(1, 15);
        f.FixDecimal = pick(-1, f.MaxDigits - 1);
        f.PrmtNegative = pick(0, 1);
        f.ZeroDisplay = pick(0, 1);
        f.PutAComma = pick(0, 1);
        f.LeadingChar = leadingChars[pick(0, 4)];
        const long double mantissa = std::uniform_real_distribution<long double>(-10, 10)(random);
        const long double v = std::ldexp(mantissa, pick(-60, 60)) * (pick(0, 9) == 0 ? 0 : 1);

        host.core.SetValue(v);

        const QByteArray context = QByteArray::number(double(v), 'g', 20) + " M" + QByteArray::number(f.MaxDigits)
                                   + " F" + QByteArray::number(f.FixDecimal) + " text " + QByteArray::fromStdString(host.text);
        QVERIFY2(f.PointEntered == (f.DecimalCount > 0), context);
        QVERIFY2(f.DigitCount <= f.MaxDigits, context);
        QVERIFY2(!(f.Value < 0) || f.Negative, context);
        QVERIFY2(!f.Negative || f.PrmtNegative, context);
        if (f.FixDecimal >= 0 && f.DigitCount > 0)
            QVERIFY2(f.DecimalCount == f.FixDecimal, context);

        // Read the number the text shows.
        std::string shown = host.text;
        if (!shown.empty() && static_cast<unsigned char>(f.LeadingChar) > ' ' && shown.front() == f.LeadingChar)
            shown.erase(0, 1);
        const auto point = shown.find('.');
        const std::string integerPart = shown.substr(0, point);
        if (f.PutAComma && integerPart.size() > 4)
            QVERIFY2(integerPart.find(',') != std::string::npos, context);
        std::erase(shown, ',');
        const std::size_t digitsShown = std::count_if(shown.begin(), shown.end(), ::isdigit);
        QVERIFY2(digitsShown <= static_cast<std::size_t>(std::max(f.MaxDigits, 1)), context);
        if (f.DigitCount > 0)
            QVERIFY2(digitsShown == static_cast<std::size_t>(f.DigitCount), context);
        const std::size_t decimalsShown = point == std::string::npos ? 0 : shown.size() - shown.find('.') - 1;
        QVERIFY2(decimalsShown == static_cast<std::size_t>(f.DecimalCount), context);

        const auto read = StrToFloat(shown);
        if (!read) {
            QVERIFY2(shown.empty() || shown == "-", context);
            QVERIFY2(f.DigitCount == 0, context);
            continue;
        }
        const long double step = std::pow(10.0L, -f.DecimalCount);
        QVERIFY2(std::fabs(*read - f.Value) <= step / 2 * (1 + 1e-12L), context);
    }
    qInfo("%d random values checked", cases);
}

QTEST_APPLESS_MAIN(TestNValEditCore)
#include "tst_nvaleditcore.moc"
