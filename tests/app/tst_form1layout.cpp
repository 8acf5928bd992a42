/*
 * Builds the main window with a counting random source and holds it against two references: the
 * design rows in form1_design::Controls and the layout table from FormControls(), which is what
 * the window is made from. The data-driven slots get one row per designed control from their _data
 * functions, so a control added to the design has its geometry, caption, enabled state and font
 * checked with no new test code. The helpers in the anonymous namespace read a widget's visible
 * text, list a container's named widgets in creation order, and map table entries and ids back to
 * object names. Each slot makes its own TForm1; only source_ is shared between them.
 */
#include "DesignedTabStops.h"
#include "Form1Design.h"
#include "FormLayout.h"
#include "LabelPanel.h"
#include "NamedControl.h"
#include "OutputList.h"
#include "TForm1.h"
#include "TNValEdit.h"
#include "TestRandomSources.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace voxtane;

namespace {

// Returns the text the user sees on the control, or an empty string for a widget of none of these
// types, such as a plain frame, so a design row for such a control must carry an empty caption to
// pass. QAbstractButton covers push, radio and check buttons alike.
QString Caption(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
        return edit->text();
    if (const auto* list = qobject_cast<const QPlainTextEdit*>(&control))
        return list->toPlainText();
    return QString();
}

// Keeps only widget children with a name that does not start with qt_, in the order children()
// holds them, which is the order they were parented. Qt's own helper widgets and unnamed children
// therefore never disturb the comparison with the table.
QStringList NamedChildren(const QObject& parent)
{
    QStringList names;
    for (const QObject* child : parent.children()) {
        if (child->isWidgetType() && !child->objectName().isEmpty()
            && !child->objectName().startsWith(QLatin1String("qt_")))
            names << child->objectName();
    }
    return names;
}

// The layout table's entry for a control, by its name.
const ControlLayout* TableEntry(const QString& name)
{
    // A linear search of the table; nullptr when no entry has the name, which the callers' QVERIFY
    // turns into a failure.
    for (const ControlLayout& control : FormControls()) {
        // The string_view carries its size, so the conversion is given it explicitly rather than
        // reading up to a terminator.
        if (QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size())) == name)
            return &control;
    }
    return nullptr;
}

QString NameOf(ControlId id)
{
    // The window has no row of its own in the table, so its name comes from Form1Layout; every
    // other id goes through Layout().
    const std::string_view name = id == ControlId::Window ? Form1Layout.name : Layout(id).name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

// The window as the stored layout makes it, before any user action. The real widgets are
// held against the window's written design (Form1Design.h) and against the layout table
// the window is made from.
class TestForm1Layout : public QObject {
    Q_OBJECT

private slots:
    void window();
    void controls_data();
    void controls();
    void creationOrderStacksLaterControlsAbove();
    void fonts_data();
    void fonts();
    void defaults();
    void numericFieldSettings();
    void tabOrder_data();
    void tabOrder();

private:
    CountingRandomSource source_;
};

void TestForm1Layout::window()
{
    TForm1 form(&source_);
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Voxtane"));
    // Size, minimum and maximum all equal, so the user cannot resize the window.
    QCOMPARE(form.size(), QSize(357, 317));
    QCOMPARE(form.minimumSize(), QSize(357, 317));
    QCOMPARE(form.maximumSize(), QSize(357, 317));
    // The window offers minimize and the system menu but no maximize, which fits its fixed size.
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // A non-null pixmap at 32x32 shows that an icon was set.
    QVERIFY(!form.windowIcon().pixmap(32, 32).isNull());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Checked again after the window is shown, so a size changed by the platform on show would
    // fail here.
    QCOMPARE(form.size(), QSize(357, 317));
}

void TestForm1Layout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    const auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    // One row per designed control, named after it, so a failure report names the control that is
    // off.
    for (const form1_design::DesignedControl& row : form1_design::Controls)
        QTest::addRow("%s", row.name.data())
            << text(row.name) << text(row.parent) << QRect(row.left, row.top, row.width, row.height)
            << text(row.caption) << row.enabled;
}

void TestForm1Layout::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    TForm1 form(&source_);
    // Shown and exposed before geometry is read, so the positions compared are the ones on screen.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const auto* control = form.findChild<QWidget*>(name);
    QVERIFY(control);
    // The direct parent is checked because geometry is relative to it: a control in the wrong
    // container could otherwise pass on its coordinates.
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(Caption(*control), caption);
    QCOMPARE(control->isEnabled(), enabled);

    const ControlLayout* entry = TableEntry(name);
    QVERIFY(entry);
    QCOMPARE(NameOf(entry->parent), parent);
    const DesignRect& bounds = entry->bounds;
    // The design and the table must agree with each other as well as with the widget.
    QCOMPARE(QRect(bounds.left, bounds.top, bounds.width, bounds.height), geometry);
    // A numeric field's text is its value, which the table gives with its other settings.
    if (entry->kind != ControlKind::NumericField)
        QCOMPARE(QString::fromUtf8(entry->caption.data(), static_cast<qsizetype>(entry->caption.size())), caption);
    QCOMPARE(entry->enabled, enabled);
}

// Each container's widgets are made, and so stacked and read by screen readers, in the
// table's order, a later one above an earlier one.
void TestForm1Layout::creationOrderStacksLaterControlsAbove()
{
    TForm1 form(&source_);
    // The window and the two containers that hold controls, each compared with the table's rows
    // for that parent.
    for (ControlId parent : {ControlId::Window, ControlId::ModeArea, ControlId::OptionsGroup}) {
        QStringList inTable;
        for (const ControlLayout& control : FormControls()) {
            if (control.parent == parent)
                inTable << NameOf(control.id);
        }
        // findChild looks only below the form, so the window itself is taken directly.
        const QWidget* container = parent == ControlId::Window ? &form : form.findChild<QWidget*>(NameOf(parent));
        QVERIFY(container);
        QCOMPARE(NamedChildren(*container), inTable);
    }
}

void TestForm1Layout::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("freeFace");
    const QString fixed = QStringLiteral("ＭＳ ゴシック");
    const QString proportional = QStringLiteral("ＭＳ Ｐゴシック");
    // The window is not a design row, so its own case is added before the loop.
    QTest::addRow("Form1 uses the window font") << QStringLiteral("Form1") << fixed << QStringLiteral("IPAGothic");
    for (const form1_design::DesignedControl& row : form1_design::Controls) {
        // Drawn only: the frames and the container show no text.
        if (row.name.starts_with("Bevel") || row.name == "Panel5")
            continue;
        // Control names are ASCII, so Latin-1 reads them unchanged.
        const QString name = QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size()));
        // Label-font rows expect the proportional face, all others the fixed one, each paired with
        // the free face that QFontInfo should resolve to.
        if (row.labelFont)
            QTest::addRow("%s uses the label font", row.name.data())
                << name << proportional << QStringLiteral("IPAPGothic");
        else
            QTest::addRow("%s uses the window font", row.name.data())
                << name << fixed << QStringLiteral("IPAGothic");
    }
}

void TestForm1Layout::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, face);
    QFETCH(QString, freeFace);
    TForm1 form(&source_);
    const QWidget* control = name == form.objectName() ? &form : form.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->font().family(), face);
    // The size is set in pixels, so pixelSize is 13 rather than a point size.
    QCOMPARE(control->font().pixelSize(), 13);
    QCOMPARE(control->font().bold(), false);
    QCOMPARE(control->font().italic(), false);
    // The Windows face is not here; the closest free face stands in for it.
    QCOMPARE(QFontInfo(control->font()).family(), freeFace);
}

void TestForm1Layout::defaults()
{
    TForm1 form(&source_);
    // The first radio button starts checked, so the window opens in length mode.
    QVERIFY(Named<QRadioButton>(form, "RadioButton1")->isChecked());
    QVERIFY(!Named<QRadioButton>(form, "RadioButton2")->isChecked());
    for (QCheckBox* option :
         AllNamed<QCheckBox>(form, {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox6", "CheckBox7"}))
        QVERIFY2(option->isChecked(), qPrintable(option->objectName()));
    // Edit1 and Panel4 start disabled, as length mode leaves them.
    QVERIFY(!Named<QLineEdit>(form, "Edit1")->isEnabled());
    QVERIFY(!Named<LabelPanel>(form, "Panel4")->isEnabled());
    // The text is compared as Latin-1 bytes, so each expected character is pinned by its code.
    QCOMPARE(Named<QLineEdit>(form, "Edit2")->text().toLatin1(),
             QByteArray("\x2D\x5F\x40\x2A\x2B\x2F\x2E\x2C\x3C\x3E\x5B\x5D\x7B\x7D\x60\x3A"
                        "\x3B\x5C\x22\x21\x23\x24\x25\x26\x27\x28\x29\x3D\x7E\x5E\x7C"));
    QVERIFY(Named<OutputList>(form, "Memo1")->isReadOnly());
    QCOMPARE(Named<OutputList>(form, "Memo1")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(Named<OutputList>(form, "Memo1")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(Named<OutputList>(form, "Memo1")->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The panels are read through their QLabel interface; NoFocus keeps them out of the tab chain.
    for (QLabel* panel : AllNamed<LabelPanel>(form, {"Panel1", "Panel2", "Panel3", "Panel4"})) {
        QCOMPARE(panel->alignment(), Qt::AlignCenter);
        QCOMPARE(panel->frameShadow(), QFrame::Sunken);
        QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(Named<QFrame>(form, "Panel5")->frameShape(), QFrame::NoFrame);
}

void TestForm1Layout::numericFieldSettings()
{
    TForm1 form(&source_);
    const struct {
        TNValEdit* field;
        int maxDigits;
        long double value;
        bool putAComma;
    } fields[] = {{Named<TNValEdit>(form, "NValEdit1"), 2, 8, true}, {Named<TNValEdit>(form, "NValEdit2"), 4, 10, false}};
    for (const auto& expected : fields) {
        const TNValEdit& field = *expected.field;
        // The stored settings come from the table row found by the field's object name.
        const NumericFieldLayout* stored = StoredProperties(TableEntry(field.objectName())->id);
        QVERIFY(stored);
        QCOMPARE(stored->maxDigits, expected.maxDigits);
        QCOMPARE(stored->value, expected.value);
        // An unset putAComma is read as true here, so for NValEdit1 the row passes whether it
        // stores true or leaves it unset.
        QCOMPARE(stored->putAComma.value_or(true), expected.putAComma);
        QCOMPARE(field.MaxDigits(), expected.maxDigits);
        // These settings are the same for both fields and are checked only on the live widget.
        QCOMPARE(field.FixDecimal(), 0);
        QCOMPARE(field.ZeroDisplay(), true);
        QCOMPARE(field.Value(), expected.value);
        QCOMPARE(field.PutAComma(), expected.putAComma);
        QCOMPARE(field.PrmtNegative(), true);
        QCOMPARE(field.LeadingChar(), ' ');
        QCOMPARE(field.DelAllClear(), false);
        QCOMPARE(field.EnterNext(), false);
        QCOMPARE(field.ArrowNext(), false);
    }
    // Zero shows as 0 once loaded, since ZeroDisplay arrived through the stored settings.
    Named<TNValEdit>(form, "NValEdit2")->SetValue(0);
    QCOMPARE(Named<TNValEdit>(form, "NValEdit2")->text(), QStringLiteral("0"));
}

void TestForm1Layout::tabOrder_data()
{
    QTest::addColumn<bool>("patternMode");
    QTest::addColumn<QStringList>("chain");
    // Round the design's tab stops of the mode, back to the first.
    const auto chain = [](bool patternMode) {
        QStringList names;
        for (std::string_view name : DesignedTabStops(patternMode))
            names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        // The first stop is repeated at the end, so the last Tab must wrap round to where the
        // chain began.
        names << names.first();
        return names;
    };
    QTest::newRow("length mode passes the disabled pattern field by") << false << chain(false);
    QTest::newRow("pattern mode enters at its own button and skips the length controls") << true << chain(true);
}

void TestForm1Layout::tabOrder()
{
    QFETCH(bool, patternMode);
    QFETCH(QStringList, chain);
    TForm1 form(&source_);
    form.show();
    // Keyboard focus and Tab handling need the window to be the active one.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (patternMode)
        QTest::mouseClick(Named<QRadioButton>(form, "RadioButton2"), Qt::LeftButton);
    QWidget* start = form.findChild<QWidget*>(chain.first());
    start->setFocus();

    // The start is recorded, then one Tab per remaining entry, so the walk ends where it began.
    QStringList seen{QApplication::focusWidget()->objectName()};
    for (int step = 1; step < chain.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, chain);

    // The table's order, of the controls that take the focus in this mode.
    QStringList fromTable;
    for (const ControlLayout& control : FormControls()) {
        const QWidget* widget = form.findChild<QWidget*>(NameOf(control.id));
        const auto* radio = qobject_cast<const QRadioButton*>(widget);
        // The second reference: controls in table order whose kind is a tab stop, enabled in the
        // current mode, and, for radio buttons, only the checked one, since the group takes a
        // single stop.
        if (IsTabStop(control.kind) && widget->isEnabled() && (!radio || radio->isChecked()))
            fromTable << NameOf(control.id);
    }
    // Closed the same way as the design chain, so the two lists are compared entry for entry.
    fromTable << fromTable.first();
    QCOMPARE(seen, fromTable);
}

QTEST_MAIN(TestForm1Layout)
#include "tst_form1layout.moc"
