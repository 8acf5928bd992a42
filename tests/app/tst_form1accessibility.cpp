/*
 * Checks the main window as accessibility clients see it through Qt's accessibility interfaces. It
 * checks the names of focusable controls against the designed tab order, the Label/Labelled ties
 * between panels and fields, the name and description of the list and the run button, and what
 * numeric fields read out. Each test builds its own TForm1 over the shared source_ member. The
 * final test uses a bare TNValEdit instead.
 */
#include "DesignedTabStops.h"
#include "NamedControl.h"
#include "OutputList.h"
#include "TForm1.h"
#include "TNValEdit.h"
#include "TestRandomSources.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace voxtane;

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Every interface below `root` that assistive technology may move the focus to.
QList<QAccessibleInterface*> FocusableBelow(QAccessibleInterface* root)
{
    QList<QAccessibleInterface*> found;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child->state().focusable)
            found << child;
        found << FocusableBelow(child);
    }
    return found;
}

QString WhatIsRead(QAccessibleInterface* field)
{
    // A control with no text interface reads as empty, so a comparison with expected text fails
    // instead of dereferencing null.
    QAccessibleTextInterface* text = field->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

} // namespace

// The window as a screen reader meets it: what each control is called and what it reads out.
class TestForm1Accessibility : public QObject {
    Q_OBJECT

private slots:
    void focusableControlsAreNamed();
    void labelPanelsNameTheirFields_data();
    void labelPanelsNameTheirFields();
    void outputListSaysWhatItHoldsAndThatARunReplacesIt();
    void runButtonIsDescribedByTheStrength();
    void numericFieldsReadOutTheirText_data();
    void numericFieldsReadOutTheirText();
    void numericFieldReadsOutGroupingAndATypedPoint();

private:
    // Every form in these tests is a local that ends before the test does, so this member outlives
    // each form that draws from it.
    CountingRandomSource source_;
};

void TestForm1Accessibility::focusableControlsAreNamed()
{
    TForm1 form(&source_);
    form.show();
    // The tree is walked only once the window is exposed, after show().
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QStringList focusable;
    for (QAccessibleInterface* control : FocusableBelow(Accessible(&form))) {
        // Both lists are sorted before comparing, so the order of the walk does not matter, only
        // the set of names.
        focusable << control->object()->objectName();
        QVERIFY2(!control->text(QAccessible::Name).isEmpty(),
                 qPrintable(control->object()->objectName() + QStringLiteral(" has no name")));
    }
    focusable.sort();
    // The walk reached every control of the tab order, the disabled pattern field included.
    QStringList tabOrder;
    for (std::string_view name : DesignedTabStops(false, true))
        tabOrder << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    tabOrder.sort();
    QCOMPARE(focusable, tabOrder);
}

void TestForm1Accessibility::labelPanelsNameTheirFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("caption");
    QTest::newRow("length") << "NValEdit1" << "Panel1" << QStringLiteral("桁数指定");
    QTest::newRow("excluded characters") << "Edit2" << "Panel2" << QStringLiteral("除外文字");
    QTest::newRow("count") << "NValEdit2" << "Panel3" << QStringLiteral("回数指定");
    QTest::newRow("pattern, disabled with its panel")
        << "Edit1" << "Panel4" << QStringLiteral("パターン指定");
}

void TestForm1Accessibility::labelPanelsNameTheirFields()
{
    QFETCH(QString, field);
    QFETCH(QString, panel);
    QFETCH(QString, caption);
    TForm1 form(&source_);
    auto* fieldWidget = form.findChild<QWidget*>(field);
    auto* panelWidget = form.findChild<QLabel*>(panel);
    QVERIFY(fieldWidget && panelWidget);
    QAccessibleInterface* fieldIface = Accessible(fieldWidget);
    QAccessibleInterface* panelIface = Accessible(panelWidget);

    QCOMPARE(panelWidget->text(), caption);
    QCOMPARE(fieldIface->text(QAccessible::Name), caption);
    QCOMPARE(fieldIface->role(), QAccessible::EditableText);

    // Both ends of the tie: the field is labelled by its panel alone, the panel labels it.
    const auto labels = fieldIface->relations(QAccessible::Label);
    // Exactly one labeller is allowed, so a second Label relation on the field, or a second field
    // tied to the panel, fails these counts.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first, panelIface);
    const auto labelled = panelIface->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.first().first, fieldIface);
}

void TestForm1Accessibility::outputListSaysWhatItHoldsAndThatARunReplacesIt()
{
    TForm1 form(&source_);
    QAccessibleInterface* list = Accessible(Named<OutputList>(form, "Memo1"));
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("生成結果"));
    const QString description = list->text(QAccessible::Description);
    QVERIFY2(description.contains(QStringLiteral("文字列")), qPrintable(description));
    QVERIFY2(description.contains(QStringLiteral("実行")), qPrintable(description));
    QVERIFY2(description.contains(QStringLiteral("置き換わ")), qPrintable(description));

    // The name stays when the list fills.
    Named<QPushButton>(form, "Button1")->click();
    // The click fills the list before the name is read again, which shows the name does not follow
    // the list's contents.
    QVERIFY(!Named<OutputList>(form, "Memo1")->toPlainText().isEmpty());
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("生成結果"));
}

void TestForm1Accessibility::runButtonIsDescribedByTheStrength()
{
    TForm1 form(&source_);
    QAccessibleInterface* run = Accessible(Named<QPushButton>(form, "Button1"));
    // The name keeps the full-width space of the button's caption.
    QCOMPARE(run->text(QAccessible::Name), QStringLiteral("実\u3000行"));
    QVERIFY(!Named<QPushButton>(form, "Button1")->toolTip().isEmpty());
    QCOMPARE(run->text(QAccessible::Description), Named<QPushButton>(form, "Button1")->toolTip());

    // It follows the settings, as the tooltip does.
    const QString before = run->text(QAccessible::Description);
    QTest::mouseClick(Named<QCheckBox>(form, "CheckBox2"), Qt::LeftButton);
    // The interface is queried again after the click, so the description is read fresh and must
    // follow the tooltip.
    QVERIFY(run->text(QAccessible::Description) != before);
    QCOMPARE(run->text(QAccessible::Description), Named<QPushButton>(form, "Button1")->toolTip());
}

void TestForm1Accessibility::numericFieldsReadOutTheirText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    // The field shows its value rounded to a whole number, 8.7 as 9, and the count field clamps
    // 123456 to its four-digit limit, 9999.
    QTest::newRow("length 8.7 shows 9") << "NValEdit1" << 8.7 << "9";
    QTest::newRow("length zero shows 0") << "NValEdit1" << 0.0 << "0";
    QTest::newRow("length negative") << "NValEdit1" << -5.0 << "-5";
    QTest::newRow("count clamped to four digits") << "NValEdit2" << 123456.0 << "9999";
    QTest::newRow("count without grouping") << "NValEdit2" << 1234.0 << "1234";
}

// What is read out is the text on screen, never the number behind it.
void TestForm1Accessibility::numericFieldsReadOutTheirText()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, shown);
    TForm1 form(&source_);
    auto* edit = form.findChild<TNValEdit*>(field);
    QVERIFY(edit);
    edit->SetValue(value);
    QCOMPARE(edit->text(), shown);

    QAccessibleInterface* iface = Accessible(edit);
    QCOMPARE(iface->text(QAccessible::Value), shown);
    QCOMPARE(WhatIsRead(iface), shown);
    // A value interface is optional, but when there is one, its value too must be the shown text.
    if (QAccessibleValueInterface* number = iface->valueInterface())
        QCOMPARE(number->currentValue().toString(), shown);
}

void TestForm1Accessibility::numericFieldReadsOutGroupingAndATypedPoint()
{
    QWidget window;
    TNValEdit field(&window);
    field.SetLeadingChar('$');
    // The leading '$' and the grouping comma are part of the text on screen, so they are part of
    // what is read out.
    field.SetValue(1234.5L);
    QAccessibleInterface* iface = Accessible(&field);
    QCOMPARE(WhatIsRead(iface), QStringLiteral("$1,234.5"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("$1,234.5"));

    // A point typed with no decimal yet is shown, so it is read out too.
    field.SetValue(0);
    // The keys go straight to the field, with no focus needed. SetValue(0) first leaves the field
    // to take the typed digits as a new number, which the expected "$12." reflects.
    QTest::keyClicks(&field, QStringLiteral("12."));
    QCOMPARE(field.text(), QStringLiteral("$12."));
    QCOMPARE(WhatIsRead(iface), QStringLiteral("$12."));
}

QTEST_MAIN(TestForm1Accessibility)
#include "tst_form1accessibility.moc"
