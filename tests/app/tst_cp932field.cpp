#include "Cp932FieldFilter.h"
#include "Cp932FieldValidator.h"
#include "PlatformServices.h"

#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

using namespace voxtane;

namespace {

// Counts the beeps while it lives.
class BeepCounter {
public:
    BeepCounter() : previous_(SetBeepHandler([this] { ++beeps; })) {}
    ~BeepCounter() { SetBeepHandler(previous_); }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;

    int beeps = 0;

private:
    std::function<void()> previous_;
};

const QString Emoji = QStringLiteral("\U0001F600");

QString Repeat(const QString& text, int times)
{
    return text.repeated(times);
}

} // namespace

// Text fields that hold code page 932 text: the byte limit, refused characters, and the
// same rules through a real line edit.
class TestCp932Field : public QObject {
    Q_OBJECT

private slots:
    void fitEdit_data();
    void fitEdit();
    void fieldTextToCp932();

    void typingIntoTheField_data();
    void typingIntoTheField();
    void pastingIntoTheField_data();
    void pastingIntoTheField();
    void textSetByTheProgramObeysTheRules();
};

void TestCp932Field::fitEdit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expectedCursor");
    QTest::addColumn<bool>("refused");

    const QString a99 = Repeat(QStringLiteral("a"), 99);
    QTest::newRow("an ASCII character within the limit goes in")
        << "ab" << "axb" << 2 << 100 << "axb" << 2 << false;
    QTest::newRow("a two-byte character counts 2: fits exactly at 100")
        << Repeat("a", 98) << Repeat("a", 98) + "鍵" << 99 << 100 << Repeat("a", 98) + "鍵" << 99
        << false;
    QTest::newRow("a two-byte character does not fit into the last byte")
        << a99 << a99 + "鍵" << 100 << 100 << a99 << 99 << false;
    QTest::newRow("one byte past the limit is refused silently")
        << Repeat("a", 100) << Repeat("a", 100) + "b" << 101 << 100 << Repeat("a", 100) << 100
        << false;
    QTest::newRow("fifty two-byte characters fill the limit")
        << "" << Repeat("鍵", 51) << 51 << 100 << Repeat("鍵", 50) << 50 << false;
    QTest::newRow("an emoji is refused with a beep, no substitute")
        << "ab" << "a" + Emoji + "b" << 3 << 100 << "ab" << 1 << true;
    QTest::newRow("a paste keeps what the code page holds and fits")
        << "[]" << "[x" + Emoji + "鍵yz]" << 7 << 6 << "[x鍵y]" << 4 << true;
    QTest::newRow("a paste stops at the first character that does not fit")
        << "" << "abc鍵d" << 5 << 4 << "abc" << 3 << false;
    QTest::newRow("a paste takes its first line only")
        << "" << "first\r\nsecond" << 13 << 100 << "first" << 5 << false;
    QTest::newRow("the yen sign goes in as the code page's backslash")
        << "" << QString(QChar(0x00A5)) << 1 << 100 << "\\" << 1 << false;
    QTest::newRow("replacing a selection by a longer text keeps the rest")
        << "abcdef" << "abXYZef" << 5 << 6 << "abXYef" << 4 << false;
    QTest::newRow("typing a repeated character in a run of it")
        << "aaa" << "aaaa" << 2 << 100 << "aaaa" << 2 << false;
    QTest::newRow("deleting is always allowed") << "abc" << "ac" << 1 << 100 << "ac" << 1 << false;
    QTest::newRow("an emoji next to an emoji-free text already at the limit")
        << Repeat("a", 100) << Emoji + Repeat("a", 100) << 2 << 100 << Repeat("a", 100) << 0
        << true;
}

void TestCp932Field::fitEdit()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    QFETCH(int, limit);
    QFETCH(QString, text);
    QFETCH(int, expectedCursor);
    QFETCH(bool, refused);

    const Cp932FieldEdit edit = FitCp932Edit(before, after, cursor, limit);
    QCOMPARE(edit.text, text);
    QCOMPARE(edit.cursor, expectedCursor);
    QCOMPARE(edit.refused, refused);
}

void TestCp932Field::fieldTextToCp932()
{
    QCOMPARE(FieldTextToCp932(QStringLiteral("a鍵-")), std::string("a\x8C\xAE-"));
    QCOMPARE(FieldTextToCp932(QStringLiteral("a") + Emoji + "b"), std::string("ab"));
}

void TestCp932Field::typingIntoTheField_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::newRow("Japanese text goes in") << "" << "鍵ｱ" << "鍵ｱ" << 0;
    QTest::newRow("an emoji is refused with one beep")
        << "ab" << Emoji << "ab" << 1;
    QTest::newRow("typing at the limit is refused without a beep")
        << Repeat("鍵", 50) << "x" << Repeat("鍵", 50) << 0;
}

void TestCp932Field::typingIntoTheField()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    QLineEdit field;
    field.setValidator(new Cp932FieldValidator(100, &field));
    field.setText(start);
    BeepCounter counter;
    // Non-ASCII characters go in as key events carrying the text, as an input method or a
    // keyboard layout delivers them.
    QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, typed, Qt::NoModifier);
    QCOMPARE(field.text(), text);
    QCOMPARE(counter.beeps, beeps);
}

void TestCp932Field::pastingIntoTheField_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::newRow("a paste with an emoji keeps the rest, with a beep")
        << "0" + Emoji + "12" << "[012]" << 1;
    QTest::newRow("a long paste goes in up to 100 bytes")
        << Repeat("鍵", 60) << "[" + Repeat("鍵", 49) + "]" << 0;
}

void TestCp932Field::pastingIntoTheField()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    QLineEdit field;
    field.setValidator(new Cp932FieldValidator(100, &field));
    field.setText(QStringLiteral("[]"));
    field.setCursorPosition(1);
    QGuiApplication::clipboard()->setText(clipboard);
    BeepCounter counter;
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field.text(), text);
    QCOMPARE(counter.beeps, beeps);
}

void TestCp932Field::textSetByTheProgramObeysTheRules()
{
    QLineEdit field;
    field.setValidator(new Cp932FieldValidator(4, &field));
    field.setText(QStringLiteral("ab") + Emoji + "鍵c");
    QCOMPARE(field.text(), QStringLiteral("ab鍵"));
}

QTEST_MAIN(TestCp932Field)
#include "tst_cp932field.moc"
