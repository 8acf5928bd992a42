/*
 * Tests TNValEdit's widget layer under Qt Test, with each slot building a parent form and one edit
 * on the stack. Properties are read and written by name through the meta-object, which covers the
 * published names, their defaults and which of them can be written. The colour tests follow the
 * text colour across negative and positive values, palettes set from outside, a disabled edit and
 * a desktop palette change. The last test checks that settings stored while reading show nothing
 * until Loaded.
 */
#include "TNValEdit.h"

#include <QScopeGuard>
#include <QtTest>

using namespace voxtane;

// The widget layer of the numeric edit: properties, the palette as its font colour, and
// loading from stored settings.
class TestTNValEdit : public QObject {
    Q_OBJECT

private slots:
    void publishedPropertiesAndDefaults();
    void textIsReadOnlyAsAProperty();
    void valueThroughTheProperty();
    void minusColourPaintsThePalette();
    void paletteChangedFromOutsideBecomesThePlainColour();
    void paletteChangedWhileDisabledKeepsTheNormalColour();
    void windowTextFollowsTheDesktopPalette();
    void loadingShowsNothingUntilLoaded();
};

void TestTNValEdit::publishedPropertiesAndDefaults()
{
    QWidget form;
    TNValEdit edit(&form);
    QCOMPARE(edit.property("MaxDigits").toInt(), 9);
    QCOMPARE(edit.property("FixDecimal").toInt(), -1);
    QCOMPARE(edit.property("PrmtNegative").toBool(), true);
    QCOMPARE(edit.property("PutAComma").toBool(), true);
    QCOMPARE(edit.property("ZeroDisplay").toBool(), false);
    QCOMPARE(edit.property("DelAllClear").toBool(), false);
    QCOMPARE(edit.property("EnterNext").toBool(), false);
    QCOMPARE(edit.property("ArrowNext").toBool(), false);
    // LeadingChar travels in its QVariant as a char.
    QCOMPARE(edit.property("LeadingChar").value<char>(), ' ');
    QCOMPARE(edit.property("MinusColor").value<QColor>(), QColor(Qt::black));
    QCOMPARE(edit.text(), QString());
    // Tested as a flag, so other alignment bits may be set alongside it.
    QVERIFY(edit.alignment() & Qt::AlignRight);
}

void TestTNValEdit::textIsReadOnlyAsAProperty()
{
    QWidget form;
    TNValEdit edit(&form);
    edit.SetValue(7);
    const QMetaProperty text = edit.metaObject()->property(edit.metaObject()->indexOfProperty("Text"));
    QVERIFY(text.isReadable());
    QVERIFY(!text.isWritable());
    QCOMPARE(edit.property("Text").toString(), QString("7"));
}

void TestTNValEdit::valueThroughTheProperty()
{
    QWidget form;
    TNValEdit edit(&form);
    // setProperty returns false for an unknown or unwritable property, so this checks that Value
    // is writable and accepts a long double variant.
    QVERIFY(edit.setProperty("Value", QVariant::fromValue<long double>(1234.5L)));
    QCOMPARE(edit.Value(), 1234.5L);
    QCOMPARE(edit.text(), QString("1,234.5"));
    // The caret ends at 7, the length of "1,234.5".
    QCOMPARE(edit.cursorPosition(), 7);
    QCOMPARE(edit.property("Value").value<long double>(), 1234.5L);
}

void TestTNValEdit::minusColourPaintsThePalette()
{
    QWidget form;
    TNValEdit edit(&form);
    edit.SetMinusColor(Qt::red);
    edit.SetValue(-1);
    // While the value is negative, the minus colour is painted into the Text role; a positive
    // value brings back the plain colour, black by default.
    QCOMPARE(edit.palette().color(QPalette::Text), QColor(Qt::red));
    edit.SetValue(1);
    QCOMPARE(edit.palette().color(QPalette::Text), QColor(Qt::black));
    // The control's own changes are over: a palette set from outside is heard.
    QPalette blue = edit.palette();
    blue.setColor(QPalette::Text, Qt::blue);
    edit.setPalette(blue);
    QCOMPARE(edit.Fields().PlainColor, QColor(Qt::blue).rgba());
}

void TestTNValEdit::paletteChangedFromOutsideBecomesThePlainColour()
{
    QWidget form;
    TNValEdit edit(&form);
    edit.SetMinusColor(Qt::red);
    edit.SetValue(-1);

    QPalette blue = edit.palette();
    blue.setColor(QPalette::Text, Qt::blue);
    edit.setPalette(blue);

    // A palette set while the value is negative does not show at once. The minus colour stays
    // painted, and blue waits as the plain colour for the next positive value.
    QCOMPARE(edit.palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(edit.Fields().PlainColor, QColor(Qt::blue).rgba());
    edit.SetValue(1);
    QCOMPARE(edit.palette().color(QPalette::Text), QColor(Qt::blue));
}

void TestTNValEdit::paletteChangedWhileDisabledKeepsTheNormalColour()
{
    QWidget form;
    TNValEdit edit(&form);
    edit.SetMinusColor(Qt::red);
    edit.SetValue(1);
    edit.setEnabled(false);

    QPalette changed = edit.palette();
    changed.setColor(QPalette::Active, QPalette::Text, Qt::blue);
    changed.setColor(QPalette::Inactive, QPalette::Text, Qt::blue);
    changed.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
    edit.setPalette(changed);

    // While the edit is disabled, the plain colour comes from the Active and Inactive text, not
    // from the Disabled gray.
    QCOMPARE(edit.Fields().PlainColor, QColor(Qt::blue).rgba());
    edit.setEnabled(true);
    edit.SetValue(2);
    QCOMPARE(edit.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::blue));
}

// The window text colour is the desktop's: a palette change, here to dark, recolours the
// positive numbers, which a fixed black would leave unreadable.
void TestTNValEdit::windowTextFollowsTheDesktopPalette()
{
    const QPalette desktop = QApplication::palette();
    // Puts the desktop palette back even when a failing check leaves the function early.
    auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
    QWidget form;
    TNValEdit edit(&form);
    edit.SetMinusColor(Qt::red);
    edit.SetValue(1);
    QCOMPARE(edit.palette().color(QPalette::Text), desktop.color(QPalette::Text));

    QPalette dark = desktop;
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents(); // the change reaches the widgets as posted events

    QCOMPARE(edit.palette().color(QPalette::Text), QColor(Qt::white));
    // A desktop palette change does not count as a palette set from outside. PlainColor stays
    // clWindowText, so the edit keeps following the desktop.
    QCOMPARE(edit.Fields().PlainColor, clWindowText);
    edit.SetValue(-1);
    QCOMPARE(edit.palette().color(QPalette::Text), QColor(Qt::red));
    edit.SetValue(1);
    QCOMPARE(edit.palette().color(QPalette::Text), QColor(Qt::white));
    // Disabled, it greys as the desktop greys text.
    edit.setEnabled(false);
    QCOMPARE(edit.palette().color(QPalette::Disabled, QPalette::Text), QColor(127, 127, 127));
    QCOMPARE(edit.MinusColor(), QColor(Qt::red));
}

void TestTNValEdit::loadingShowsNothingUntilLoaded()
{
    QWidget form;
    TNValEdit edit(&form);
    int changes = 0;
    connect(&edit, &QLineEdit::textChanged, [&] { ++changes; });

    // While reading, property writes change no text and emit nothing, in whatever order they come.
    edit.SetReading(true);
    edit.setProperty("MaxDigits", 2);
    edit.setProperty("FixDecimal", 0);
    edit.setProperty("ZeroDisplay", true);
    edit.setProperty("Value", QVariant::fromValue<long double>(8));
    QCOMPARE(edit.text(), QString());
    QCOMPARE(changes, 0);

    edit.SetReading(false);
    edit.Loaded();
    // SetReading(false) and then Loaded, in this order, show the value with a single textChanged
    // for all four settings.
    QCOMPARE(edit.text(), QString("8"));
    QCOMPARE(changes, 1);
    QCOMPARE(edit.Fields().SavedValue, 8.0L);
}

QTEST_MAIN(TestTNValEdit)
#include "tst_tnvaledit.moc"
