/*
 * Drives a QLineEdit fitted with a Cp932FieldValidator by a typed key event, by Ctrl+V from the
 * clipboard, and by setText, then checks the text it holds and the beeps raised. BeepCounter swaps
 * in a counting beep handler for its lifetime and puts the previous one back. Each test creates it
 * after its setup, so beeps raised before that are not counted.
 */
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
    // SetBeepHandler returns the handler it replaces, which is kept for the destructor. Copying is
    // deleted because the lambda captures this, so a copy would restore the handler twice.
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

// The text fields' rule (tested itself in tst_cp932fieldfilter.cpp) through a real line
// edit: typing, a paste, a text set by the program.
class TestCp932Field : public QObject {
    Q_OBJECT

private slots:
    void typingIntoTheField_data();
    void typingIntoTheField();
    void pastingIntoTheField_data();
    void pastingIntoTheField();
    void textSetByTheProgramObeysTheRules();
};

void TestCp932Field::typingIntoTheField_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::newRow("Japanese text goes in") << "" << "鍵ｱ" << "鍵ｱ" << 0;
    QTest::newRow("an emoji is refused with one beep")
        << "ab" << Emoji << "ab" << 1;
    // 50 two-byte kanji fill the 100-byte limit exactly. The extra "x" is dropped without a beep,
    // because only a character the code page cannot hold beeps.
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
    // The field is the validator's parent, so the validator is deleted with it.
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
    // The brackets take 2 of the 100 bytes, which leaves 98, so 49 of the 60 kanji go in and the
    // rest are dropped.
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
    // The caret sits between the brackets, so the paste lands inside them and "[" and "]" frame
    // what was kept.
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
    // With a 4-byte limit, "ab" takes 2 bytes, the emoji is dropped, and the kanji makes 4, so "c"
    // no longer fits.
    field.setText(QStringLiteral("ab") + Emoji + "鍵c");
    QCOMPARE(field.text(), QStringLiteral("ab鍵"));
}

QTEST_MAIN(TestCp932Field)
#include "tst_cp932field.moc"
