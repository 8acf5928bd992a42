#include "FormCore.h"
#include "LabelPanel.h"
#include "StringGenerator.h"
#include "NamedControl.h"
#include "OutputList.h"
#include "PlatformServices.h"
#include "RunWindow.h"
#include "SystemErrorText.h"
#include "TForm1.h"
#include "TNValEdit.h"
#include "TestRandomSources.h"
#include "TextFieldPastes.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include <unistd.h>

using namespace voxtane;

using FormSteps = std::function<void(TForm1&)>;
Q_DECLARE_METATYPE(FormSteps)

namespace {

// The main window shown and active, drawing from a source the test holds.
template <typename Source = CountingRandomSource>
struct ShownForm {
    template <typename... Args>
    explicit ShownForm(Args&&... args) : source(std::forward<Args>(args)...), form(&source)
    {
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    Source source;
    TForm1 form;
};

QStringList ListLines(const TForm1& form)
{
    QStringList lines = Named<OutputList>(form, "Memo1")->toPlainText().split(QLatin1Char('\n'));
    // The list's text ends in a line break, as appending leaves it.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Whether a label panel's caption is drawn in `colour`, whichever colour group (active,
// inactive, disabled) the panel draws from: the darkest pixel inside its bevel has the
// colour's grey level, give or take the edge smoothing of the glyphs.
bool CaptionDrawnIn(QLabel& panel, const QColor& colour)
{
    const QImage image = panel.grab(panel.contentsRect()).toImage();
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    return std::abs(darkest - qGray(colour.rgb())) <= 16;
}

// A system colour as the application's palette gives it.
QColor Shown(CaptionTone tone)
{
    return ToneColor(tone, QApplication::palette());
}

// A dark desktop palette (the common dark Fusion scheme): light text on dark grey, greyed
// text mid-grey, and the 3-D shadow darker than the window.
QPalette DarkPalette()
{
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor greyed(127, 127, 127);
    for (auto [role, colour] : {std::pair{QPalette::Window, window}, {QPalette::WindowText, QColor(Qt::white)},
                                {QPalette::Base, QColor(35, 35, 35)}, {QPalette::AlternateBase, window},
                                {QPalette::Text, QColor(Qt::white)}, {QPalette::Button, window},
                                {QPalette::ButtonText, QColor(Qt::white)}, {QPalette::Light, QColor(80, 80, 80)},
                                {QPalette::Midlight, QColor(66, 66, 66)}, {QPalette::Mid, QColor(44, 44, 44)},
                                {QPalette::Dark, QColor(35, 35, 35)}, {QPalette::Shadow, QColor(20, 20, 20)},
                                {QPalette::Highlight, QColor(42, 130, 218)},
                                {QPalette::HighlightedText, QColor(Qt::black)}})
        dark.setColor(role, colour);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, greyed);
    return dark;
}

// The contrast ratio (WCAG) of two colours, 1 to 21.
double Contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text drawn in an area of a widget, as the screen shows it: the pixel
// that stands out most against the colour most of the area has.
double DrawnContrast(QWidget& widget, const QRect& area)
{
    const QImage image = widget.grab(area).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    const QRgb background = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                             [](auto a, auto b) { return a.second < b.second; })->first;
    double most = 1;
    for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it)
        most = std::max(most, Contrast(*it, background));
    return most;
}

QString ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// The warning box a run shows, as the user saw it, closed with its button.
struct SeenBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Arms a one-shot look at the modal box that the next call opens; when no box opens,
// nothing waits for one.
void CloseNextBox(SeenBox& seen)
{
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        box->buttons().constFirst()->click();
    });
}

// Closes every modal box as it opens, counting them; `seen` is the last one.
class BoxCloser {
public:
    BoxCloser()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++boxes;
            seen = {true, box->windowTitle(), box->text(), box->icon(), {}};
            for (QAbstractButton* button : box->buttons())
                seen.buttons << button->text();
            box->buttons().constFirst()->click();
        });
        timer_.start(10);
    }

    int boxes = 0;
    SeenBox seen;

private:
    QTimer timer_;
};

// What the program writes to standard error while `step` runs.
template <typename Step>
QByteArray StandardErrorOf(Step&& step)
{
    std::fflush(stderr);
    FILE* file = std::tmpfile();
    const int saved = dup(2);
    dup2(fileno(file), 2);
    step();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    QByteArray written;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;)
        written += static_cast<char>(c);
    std::fclose(file);
    return written;
}

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The top display line of the list as (block, line in block).
std::pair<int, int> TopDisplayLine(const QPlainTextEdit& list)
{
    const int value = list.verticalScrollBar()->value();
    const QTextBlock block = list.document()->findBlockByLineNumber(value);
    return {block.blockNumber(), value - block.firstLineNumber()};
}

// Display lines from one position down to another, every block between laid out.
int DisplayLinesBetween(const QPlainTextEdit& list, std::pair<int, int> from, std::pair<int, int> to)
{
    QTextDocument& document = *list.document();
    int lines = -from.second;
    for (int number = from.first; number < to.first; ++number) {
        const QTextBlock block = document.findBlockByNumber(number);
        document.documentLayout()->blockBoundingRect(block);
        lines += block.layout()->lineCount();
    }
    return lines + to.second;
}

} // namespace

// The window's handlers: mode switching, activation, the Enter key and the run command.
class TestForm1Behaviour : public QObject {
    Q_OBJECT

private slots:
    void init();

    void firstActivationSeedsAndGreysThePatternLabel();
    void modeSwitching_data();
    void modeSwitching();

    void enterRuns_data();
    void enterRuns();
    void otherKeysDoNotRun();
    void enterKeptByAFieldThatMovesOnDoesNotRun();

    void defaultRun();
    void runUsesTheNumbersAsShown_data();
    void runUsesTheNumbersAsShown();
    void runLeavesTheListSelected_data();
    void runLeavesTheListSelected();
    void clipboardTakenByAnotherProgram_data();
    void clipboardTakenByAnotherProgram();
    void copyingFromTheListByHandIsMarkedSensitive();
    void giveUp_data();
    void giveUp();
    void returningFromTheWarningBoxActivates();
    void returningFromAnotherProgramDoesNotActivate();
    void scrollAfterRun_data();
    void scrollAfterRun();
    void patternRunWithJapaneseText();
    void textFieldsKeepWhatTheRuleKeeps_data();
    void textFieldsKeepWhatTheRuleKeeps();
    void failedRunWarnsAndKeepsTheList();

    void strengthHintFollowsEachControl_data();
    void strengthHintFollowsEachControl();
    void strengthHintFollowsTheShownLength();
    void arrowKeysMoveBetweenTheModeOptions_data();
    void arrowKeysMoveBetweenTheModeOptions();
    void everyClickAndChangeReachesTheCore_data();
    void everyClickAndChangeReachesTheCore();
    void stepFailingOutsideARunShowsAWarning();
    void fieldAndWindowFailingInOneEventShowOneBox();
    void windowThatCannotBeMadeEndsWithStatus1();

    void readableUnderADarkPalette_data();
    void readableUnderADarkPalette();
};

void TestForm1Behaviour::init()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
}

void TestForm1Behaviour::firstActivationSeedsAndGreysThePatternLabel()
{
    CountingRandomSource source;
    TForm1 form(&source);
    // Before the first activation the layout alone holds: the pattern label is disabled
    // but its caption keeps the normal text colour.
    QVERIFY(!Named<LabelPanel>(form, "Panel4")->isEnabled());
    QCOMPARE(Named<LabelPanel>(form, "Panel4")->Tone(), CaptionTone::Normal);
    QVERIFY(CaptionDrawnIn(*Named<LabelPanel>(form, "Panel4"), Shown(CaptionTone::Normal)));
    QCOMPARE(source.randomizeCalls, 0);

    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(source.randomizeCalls, 1);
    QCOMPARE(Named<LabelPanel>(form, "Panel4")->Tone(), CaptionTone::Greyed);
    QCOMPARE(Named<LabelPanel>(form, "Panel1")->Tone(), CaptionTone::Normal);
    QVERIFY(CaptionDrawnIn(*Named<LabelPanel>(form, "Panel4"), Shown(CaptionTone::Greyed)));
    QVERIFY(CaptionDrawnIn(*Named<LabelPanel>(form, "Panel1"), Shown(CaptionTone::Normal)));
}

void TestForm1Behaviour::modeSwitching_data()
{
    QTest::addColumn<bool>("patternMode");
    QTest::newRow("pattern mode enables the pattern and disables the length options") << true;
    QTest::newRow("length mode enables the length options and disables the pattern") << false;
}

void TestForm1Behaviour::modeSwitching()
{
    QFETCH(bool, patternMode);
    ShownForm shown;
    TForm1& form = shown.form;
    QTest::mouseClick(Named<QRadioButton>(form, "RadioButton2"), Qt::LeftButton);
    if (!patternMode)
        QTest::mouseClick(Named<QRadioButton>(form, "RadioButton1"), Qt::LeftButton);
    QCOMPARE(Named<QRadioButton>(form, "RadioButton2")->isChecked(), patternMode);
    QCOMPARE(Named<QRadioButton>(form, "RadioButton1")->isChecked(), !patternMode);

    QCOMPARE(Named<LabelPanel>(form, "Panel4")->isEnabled(), patternMode);
    QCOMPARE(Named<QLineEdit>(form, "Edit1")->isEnabled(), patternMode);
    QCOMPARE(Named<LabelPanel>(form, "Panel4")->Tone(),
             patternMode ? CaptionTone::Normal : CaptionTone::Greyed);
    QCOMPARE(Named<LabelPanel>(form, "Panel1")->isEnabled(), !patternMode);
    QCOMPARE(Named<LabelPanel>(form, "Panel1")->Tone(),
             patternMode ? CaptionTone::Greyed : CaptionTone::Normal);
    QCOMPARE(Named<TNValEdit>(form, "NValEdit1")->isEnabled(), !patternMode);
    QCOMPARE(Named<QGroupBox>(form, "GroupBox1")->isEnabled(), !patternMode);
    for (QCheckBox* option :
         AllNamed<QCheckBox>(form, {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox6"}))
        QCOMPARE(option->isEnabled(), !patternMode);
    // The controls that serve both modes are never switched.
    for (QWidget* shared :
         AllNamed<QWidget>(form, {"Panel2", "Edit2", "Panel3", "NValEdit2", "CheckBox7", "Button1", "Memo1"}))
        QVERIFY2(shared->isEnabled(), qPrintable(shared->objectName()));
}

void TestForm1Behaviour::enterRuns_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    const struct {
        const char* name;
        int key;
        int modifiers;
    } presses[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier},
        {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier},
        {"Alt+Enter", Qt::Key_Return, Qt::AltModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    };
    // The run button and the list have a use of their own for Enter; the run still
    // happens once.
    for (const char* field : {"Edit1", "Edit2", "NValEdit1", "NValEdit2", "Button1", "Memo1"}) {
        for (const auto& press : presses)
            QTest::newRow((QByteArray(press.name) + " in " + field + " runs").constData())
                << QString::fromLatin1(field) << press.key << press.modifiers;
    }
}

void TestForm1Behaviour::enterRuns()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ShownForm shown;
    TForm1& form = shown.form;
    // The pattern field takes input in pattern mode only; there a run makes the pattern.
    if (field == QLatin1String("Edit1"))
        QTest::mouseClick(Named<QRadioButton>(form, "RadioButton2"), Qt::LeftButton);
    auto* target = form.findChild<QWidget*>(field);
    QVERIFY(target);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    // The window sees the key first; the field still gets it afterwards.
    auto* textField = qobject_cast<QLineEdit*>(target);
    if (qobject_cast<TNValEdit*>(target))
        textField = nullptr;
    int linesWhenTheFieldSawEnter = -1;
    if (textField)
        connect(textField, &QLineEdit::returnPressed, this,
                [&] { linesWhenTheFieldSawEnter = ListLines(form).size(); });
    QSignalSpy listFillings(Named<OutputList>(form, "Memo1"), &QPlainTextEdit::textChanged);

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    if (textField)
        QCOMPARE(linesWhenTheFieldSawEnter, 10);
    QCOMPARE(listFillings.count(), 1);
    const QStringList lines = ListLines(form);
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.first().size(), field == QLatin1String("Edit1") ? 14 : 8);
    QCOMPARE(ClipboardText(), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void TestForm1Behaviour::otherKeysDoNotRun()
{
    ShownForm shown;
    TForm1& form = shown.form;
    Named<QLineEdit>(form, "Edit2")->setFocus();
    QTest::keyClick(Named<QLineEdit>(form, "Edit2"), Qt::Key_A);
    QTest::keyClick(Named<QLineEdit>(form, "Edit2"), Qt::Key_Escape);
    QTest::keyClick(Named<QLineEdit>(form, "Edit2"), Qt::Key_Tab);
    QCOMPARE(Named<OutputList>(form, "Memo1")->toPlainText(), QString());
    QCOMPARE(ClipboardText(), QStringLiteral("held before"));
}

void TestForm1Behaviour::enterKeptByAFieldThatMovesOnDoesNotRun()
{
    ShownForm shown;
    TForm1& form = shown.form;
    Named<TNValEdit>(form, "NValEdit2")->SetEnterNext(true);
    Named<TNValEdit>(form, "NValEdit2")->setFocus();
    QTest::keyClick(Named<TNValEdit>(form, "NValEdit2"), Qt::Key_Return);
    QCOMPARE(Named<OutputList>(form, "Memo1")->toPlainText(), QString());
}

void TestForm1Behaviour::defaultRun()
{
    ShownForm shown;
    TForm1& form = shown.form;
    QTest::mouseClick(Named<QPushButton>(form, "Button1"), Qt::LeftButton);

    const QStringList lines = ListLines(form);
    QCOMPARE(lines.size(), 10);
    const QString symbols = QStringLiteral("-_@*+/.,<>[]{}`:;\\\"!#$%&'()=~^|");
    for (const QString& line : lines) {
        QCOMPARE(line.size(), 8);
        for (const QChar c : line)
            QVERIFY2(c.isLetterOrNumber() && !symbols.contains(c), qPrintable(line));
    }
    const QString clipboard = ClipboardText();
    QVERIFY(clipboard.endsWith(QStringLiteral("\r\n")));
    QCOMPARE(clipboard, lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
    QCOMPARE(Named<OutputList>(form, "Memo1")->verticalScrollBar()->value(), 0);
}

// A number pasted into a field runs as the field shows it, rounded half away from zero.
void TestForm1Behaviour::runUsesTheNumbersAsShown_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("lines"); // -1: not runnable, the list stays
    QTest::addColumn<int>("characters");

    QTest::newRow("length 8.7 shows 9") << "8.7" << "10" << 10 << 9;
    QTest::newRow("count 0.5 shows 1") << "8" << "0.5" << 1 << 8;
    QTest::newRow("count 2.5 shows 3") << "8" << "2.5" << 3 << 8;
    QTest::newRow("count 0.4 shows 0") << "8" << "0.4" << -1 << 0;
    QTest::newRow("length 0.4 shows 0") << "0.4" << "10" << -1 << 0;
    QTest::newRow("length -0.4 shows 0") << "-0.4" << "10" << -1 << 0;
}

void TestForm1Behaviour::runUsesTheNumbersAsShown()
{
    QFETCH(QString, length);
    QFETCH(QString, count);
    QFETCH(int, lines);
    QFETCH(int, characters);
    ShownForm shown;
    TForm1& form = shown.form;
    Named<OutputList>(form, "Memo1")->setPlainText(QStringLiteral("an earlier run\n"));

    for (auto [field, text] :
         {std::pair{Named<TNValEdit>(form, "NValEdit1"), length}, std::pair{Named<TNValEdit>(form, "NValEdit2"), count}}) {
        QGuiApplication::clipboard()->setText(text);
        field->WMPaste();
    }
    Named<QPushButton>(form, "Button1")->click();

    if (lines < 0) {
        QCOMPARE(Named<OutputList>(form, "Memo1")->toPlainText(), QStringLiteral("an earlier run\n"));
        return;
    }
    const QStringList made = ListLines(form);
    QCOMPARE(made.size(), lines);
    for (const QString& line : made)
        QCOMPARE(line.size(), characters);
}

// The run selects the list's text as it copies it, so Ctrl+C in the list copies it again,
// without the user selecting anything. Without the copy the list is left unselected and
// the clipboard as it was.
void TestForm1Behaviour::runLeavesTheListSelected_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("clipboard option ticked") << true;
    QTest::newRow("clipboard option off") << false;
}

void TestForm1Behaviour::runLeavesTheListSelected()
{
    QFETCH(bool, copy);
    ShownForm shown;
    TForm1& form = shown.form;
    Named<QCheckBox>(form, "CheckBox7")->setChecked(copy);
    Named<TNValEdit>(form, "NValEdit2")->SetValue(2000);
    Named<QPushButton>(form, "Button1")->click();

    const QTextCursor cursor = Named<OutputList>(form, "Memo1")->textCursor();
    QCOMPARE(cursor.hasSelection(), copy);
    if (!copy) {
        QCOMPARE(ListLines(form).size(), 2000);
        QCOMPARE(ClipboardText(), QStringLiteral("held before"));
        return;
    }
    QCOMPARE(cursor.selectionStart(), 0);
    QCOMPARE(cursor.selectionEnd(), Named<OutputList>(form, "Memo1")->document()->characterCount() - 1);
    // The view stays where the run scrolled it, far from the first line.
    QVERIFY(Named<OutputList>(form, "Memo1")->verticalScrollBar()->value() > 0);

    const QString copied = ClipboardText();
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    Named<OutputList>(form, "Memo1")->setFocus();
    QTest::keyClick(Named<OutputList>(form, "Memo1"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), copied);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
}

// Another program takes the clipboard the moment the run puts its strings there: the run
// tries once more, and says so when that fails too. The list keeps the strings.
void TestForm1Behaviour::clipboardTakenByAnotherProgram_data()
{
    QTest::addColumn<int>("takings");
    QTest::addColumn<bool>("warned");
    QTest::newRow("taken once: the second try holds") << 1 << false;
    QTest::newRow("taken twice: the warning") << 2 << true;
}

void TestForm1Behaviour::clipboardTakenByAnotherProgram()
{
    QFETCH(int, takings);
    QFETCH(bool, warned);
    ShownForm shown;
    TForm1& form = shown.form;

    QClipboard& clipboard = *QGuiApplication::clipboard();
    int left = takings;
    const QMetaObject::Connection taker = connect(&clipboard, &QClipboard::dataChanged, [&] {
        if (left > 0 && clipboard.mimeData()->hasFormat(QStringLiteral("x-kde-passwordManagerHint"))) {
            --left;
            clipboard.setText(QStringLiteral("another program's"));
        }
    });
    // The run reads pending events before its second try, which would use up a one-shot
    // look at the box; this one looks until the run is over.
    SeenBox box;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget())
            CloseNextBox(box);
    });
    watch.start(20);
    Named<QPushButton>(form, "Button1")->click();
    watch.stop();
    disconnect(taker);

    QCOMPARE(left, 0);
    const QStringList lines = ListLines(form);
    QCOMPARE(lines.size(), 10);
    QCOMPARE(box.shown, warned);
    if (warned) {
        QCOMPARE(box.title, QStringLiteral("警告"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.text, QStringLiteral("乱数文字列をクリップボードにコピーできませんでした。"));
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(ClipboardText(), QStringLiteral("another program's"));
    } else {
        QCOMPARE(ClipboardText(), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }
    // Either way the strings are selected in the list, ready to copy by hand.
    QVERIFY(Named<OutputList>(form, "Memo1")->textCursor().hasSelection());
}

void TestForm1Behaviour::copyingFromTheListByHandIsMarkedSensitive()
{
    ShownForm shown;
    TForm1& form = shown.form;
    Named<QCheckBox>(form, "CheckBox7")->setChecked(false);
    Named<QPushButton>(form, "Button1")->click();
    const QStringList lines = ListLines(form);

    Named<OutputList>(form, "Memo1")->setFocus();
    QTest::keyClick(Named<OutputList>(form, "Memo1"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Named<OutputList>(form, "Memo1"), Qt::Key_C, Qt::ControlModifier);

    QCOMPARE(ClipboardText(), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
}

void TestForm1Behaviour::giveUp_data()
{
    QTest::addColumn<int>("failingLine");
    QTest::newRow("on the first line: the list is left empty") << 1;
    QTest::newRow("on line 40: 39 lines stay, the view at their end") << 40;
}

void TestForm1Behaviour::giveUp()
{
    QFETCH(int, failingLine);
    // Slot 0 is the digit 0; slot 62 is the hyphen, which the default exclusions hold.
    ShownForm<GiveUpAfterSource> shown((failingLine - 1) * 8, 0u, 62u);
    TForm1& form = shown.form;
    Named<TNValEdit>(form, "NValEdit2")->SetValue(50);
    Named<OutputList>(form, "Memo1")->setPlainText(QStringLiteral("an earlier run\n"));

    SeenBox box;
    CloseNextBox(box);
    Named<QPushButton>(form, "Button1")->click();

    QVERIFY(box.shown);
    QCOMPARE(box.title, QStringLiteral("警告"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.text, QString::fromUtf8(GiveUpWarning.data(), GiveUpWarning.size()));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});

    const QStringList lines = ListLines(form);
    QCOMPARE(lines, QStringList(failingLine - 1, QStringLiteral("00000000")));
    QCOMPARE(ClipboardText(), QStringLiteral("held before"));
    const QScrollBar& bar = *Named<OutputList>(form, "Memo1")->verticalScrollBar();
    QCOMPARE(bar.value(), bar.maximum());
    if (failingLine > 20)
        QVERIFY(bar.value() > 0);
}

void TestForm1Behaviour::returningFromTheWarningBoxActivates()
{
    ShownForm<CountingRandomSource> shown;
    TForm1& form = shown.form;
    QCOMPARE(shown.source.randomizeCalls, 1);
    // Pattern "0" with every digit excluded: nothing can be drawn.
    QTest::mouseClick(Named<QRadioButton>(form, "RadioButton2"), Qt::LeftButton);
    Named<QLineEdit>(form, "Edit1")->setText(QStringLiteral("0"));
    Named<QLineEdit>(form, "Edit2")->setText(QStringLiteral("0123456789"));
    // The mode is applied again on activation: a switch the handler did not see shows.
    Named<LabelPanel>(form, "Panel1")->setEnabled(true);

    SeenBox box;
    CloseNextBox(box);
    Named<QPushButton>(form, "Button1")->click();
    QVERIFY(box.shown);
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // One new seed for the run, one for the return.
    QCOMPARE(shown.source.randomizeCalls, 3);
    QVERIFY(!Named<LabelPanel>(form, "Panel1")->isEnabled());
}

void TestForm1Behaviour::returningFromAnotherProgramDoesNotActivate()
{
    ShownForm<CountingRandomSource> shown;
    TForm1& form = shown.form;
    // Another program's window is not seen by this one: the program goes inactive, then
    // the same window is active again.
    QApplication::setActiveWindow(nullptr);
    QTRY_VERIFY(!form.isActiveWindow());
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(shown.source.randomizeCalls, 1);
}

void TestForm1Behaviour::scrollAfterRun_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("count");
    QTest::newRow("10 short lines: the first line shows") << 8 << 10;
    QTest::newRow("2000 short lines: 1000 lines above the end") << 8 << 2000;
    QTest::newRow("2000 wrapped lines: 1000 display lines above the end") << 99 << 2000;
}

void TestForm1Behaviour::scrollAfterRun()
{
    QFETCH(int, length);
    QFETCH(int, count);
    ShownForm shown;
    TForm1& form = shown.form;
    Named<TNValEdit>(form, "NValEdit1")->SetValue(length);
    Named<TNValEdit>(form, "NValEdit2")->SetValue(count);
    Named<QPushButton>(form, "Button1")->click();
    QCOMPARE(ListLines(form).size(), count);

    QScrollBar& bar = *Named<OutputList>(form, "Memo1")->verticalScrollBar();
    const std::pair<int, int> top = TopDisplayLine(*Named<OutputList>(form, "Memo1"));
    if (count < 1000) {
        QCOMPARE(top, std::make_pair(0, 0));
        return;
    }
    // The place appending leaves the list: its end.
    bar.setValue(bar.maximum());
    const std::pair<int, int> end = TopDisplayLine(*Named<OutputList>(form, "Memo1"));
    QCOMPARE(DisplayLinesBetween(*Named<OutputList>(form, "Memo1"), top, end), 1000);
    if (length == 99)
        QVERIFY2(end.first - top.first < 1000, "the lines do not wrap");
}

void TestForm1Behaviour::patternRunWithJapaneseText()
{
    ShownForm shown;
    TForm1& form = shown.form;
    QTest::mouseClick(Named<QRadioButton>(form, "RadioButton2"), Qt::LeftButton);
    Named<QLineEdit>(form, "Edit1")->setText(QStringLiteral("鍵-0"));
    Named<TNValEdit>(form, "NValEdit2")->SetValue(3);
    Named<QPushButton>(form, "Button1")->click();
    const QStringList lines = ListLines(form);
    QCOMPARE(lines.size(), 3);
    for (const QString& line : lines) {
        QVERIFY2(line.startsWith(QStringLiteral("鍵-")) && line.size() == 3, qPrintable(line));
        QVERIFY(line[2].isDigit());
    }
}

void TestForm1Behaviour::textFieldsKeepWhatTheRuleKeeps_data()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < static_cast<int>(std::size(text_field_pastes::Cases)); ++index)
        QTest::newRow(text_field_pastes::Cases[index].name.data()) << index;
}

// The same pastes as the Win32 window's test, through the clipboard and Ctrl+V.
void TestForm1Behaviour::textFieldsKeepWhatTheRuleKeeps()
{
    QFETCH(int, index);
    const text_field_pastes::PasteCase& paste = text_field_pastes::Cases[index];
    const auto fromUtf8 = [](std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    ShownForm shown;
    TForm1& form = shown.form;
    QTest::mouseClick(Named<QRadioButton>(form, "RadioButton2"), Qt::LeftButton);
    QLineEdit* field = Named<QLineEdit>(form, std::string(paste.field).c_str());
    field->setText(fromUtf8(paste.start));
    field->setFocus();
    int beeps = 0;
    const auto previous = SetBeepHandler([&beeps] { ++beeps; });
    const auto restore = qScopeGuard([&previous] { SetBeepHandler(previous); });
    for (std::string_view text : paste.pastes) {
        if (text.empty())
            continue;
        QGuiApplication::clipboard()->setText(fromUtf8(text));
        field->end(false);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(field->text(), fromUtf8(paste.kept));
    QCOMPARE(beeps, paste.beeps);
}

// The system's random source fails in the middle of a run: a warning box says so and why,
// the list keeps the last run's strings, and the window goes on working.
void TestForm1Behaviour::failedRunWarnsAndKeepsTheList()
{
    ShownForm<FailingRandomSource> shown;
    TForm1& form = shown.form;
    shown.source.failing = false;
    Named<QPushButton>(form, "Button1")->click();
    const QString list = Named<OutputList>(form, "Memo1")->toPlainText();
    const QString clipboard = ClipboardText();
    QCOMPARE(ListLines(form).size(), 10);

    shown.source.failing = true;
    SeenBox box;
    CloseNextBox(box);
    Named<QLineEdit>(form, "Edit2")->setFocus();
    QTest::keyClick(Named<QLineEdit>(form, "Edit2"), Qt::Key_Return);

    QVERIFY(box.shown);
    QCOMPARE(box.title, QStringLiteral("警告"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.text, QStringLiteral("乱数文字列を作れませんでした。\n") + QString::fromLatin1(FailingRandomSource::Reason));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(Named<OutputList>(form, "Memo1")->toPlainText(), list);
    QCOMPARE(ClipboardText(), clipboard);
    QVERIFY(QTest::qWaitForWindowActive(&form));

    shown.source.failing = false;
    Named<QPushButton>(form, "Button1")->click();
    QCOMPARE(ListLines(form).size(), 10);
    QVERIFY(Named<OutputList>(form, "Memo1")->toPlainText() != list);
}

// Enter in the length field: the window's run fails (the random source's own failure,
// which the box words by the part that failed and the system's error), and the field's
// own handling of the same key fails after it. One box, the run's, tells of it.
void TestForm1Behaviour::fieldAndWindowFailingInOneEventShowOneBox()
{
    ShownForm<SeedlessRandomSource> shown;
    TForm1& form = shown.form;
    auto* field = Named<TNValEdit>(form, "NValEdit1");
    field->setFocus();
    bool fieldFailed = false;
    field->SetOnKeyPress([&](TNValEdit&, char&) {
        fieldFailed = true;
        throw std::runtime_error("no memory left");
    });
    const QString list = Named<OutputList>(form, "Memo1")->toPlainText();

    BoxCloser closer;
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(fieldFailed);
    QTRY_VERIFY(closer.seen.shown);
    QTest::qWait(300);
    QCOMPARE(closer.boxes, 1);
    QCOMPARE(closer.seen.title, QStringLiteral("警告"));
    QCOMPARE(closer.seen.icon, QMessageBox::Warning);
    QCOMPARE(closer.seen.text, QStringLiteral("乱数文字列を作れませんでした。\nシステムから乱数の種を得られませんでした。\n"
                                              "システムのエラー: ")
                                   + FromUtf8(SystemErrorText(SeedlessRandomSource::SystemCode)));
    QCOMPARE(Named<OutputList>(form, "Memo1")->toPlainText(), list);

    // The event is done: the field's next failure is shown.
    QTest::keyClick(field, Qt::Key_5);
    QTRY_COMPARE(closer.boxes, 2);
    QCOMPARE(closer.seen.text, QStringLiteral("数値欄の操作を完了できませんでした。\nno memory left"));
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

// The window's random source fails as it is made: the program ends with status 1, says
// why on standard error and in a box, and does not abort.
void TestForm1Behaviour::windowThatCannotBeMadeEndsWithStatus1()
{
    BoxCloser closer;
    int status = 0;
    const QByteArray written = StandardErrorOf([&] {
        status = RunWindow([]() -> std::unique_ptr<TForm1> {
            UnmadeRandomSource source;
            return std::make_unique<TForm1>(&source);
        });
    });
    QCOMPARE(status, 1);
    const QString reason = QStringLiteral("プロセスの複製を見張る準備ができませんでした。\nシステムのエラー: ")
                         + FromUtf8(SystemErrorText(UnmadeRandomSource::SystemCode));
    QCOMPARE(QString::fromUtf8(written), QStringLiteral("voxtane: the window could not be created: ") + reason + "\n");
    QCOMPARE(closer.boxes, 1);
    QCOMPARE(closer.seen.title, QStringLiteral("警告"));
    QCOMPARE(closer.seen.text, QStringLiteral("ウィンドウを作れませんでした。\n") + reason);
}

// As in any dialog, and as in the Win32 window: Down and Right go to the next mode option,
// Up and Left to the previous one, round from the last to the first, selecting it.
void TestForm1Behaviour::arrowKeysMoveBetweenTheModeOptions_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("reached");
    const QString length = QStringLiteral("RadioButton1");
    const QString pattern = QStringLiteral("RadioButton2");
    QTest::newRow("Down from length mode selects pattern mode") << length << int(Qt::Key_Down) << pattern;
    QTest::newRow("Right from length mode selects pattern mode") << length << int(Qt::Key_Right) << pattern;
    QTest::newRow("Up from length mode wraps round to pattern mode") << length << int(Qt::Key_Up) << pattern;
    QTest::newRow("Left from length mode wraps round to pattern mode") << length << int(Qt::Key_Left) << pattern;
    QTest::newRow("Down from pattern mode wraps round to length mode") << pattern << int(Qt::Key_Down) << length;
    QTest::newRow("Up from pattern mode selects length mode") << pattern << int(Qt::Key_Up) << length;
}

void TestForm1Behaviour::arrowKeysMoveBetweenTheModeOptions()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, reached);
    ShownForm shown;
    TForm1& form = shown.form;
    auto* start = form.findChild<QRadioButton*>(from);
    QTest::mouseClick(start, Qt::LeftButton);
    start->setFocus();
    QCOMPARE(QApplication::focusWidget(), start);

    QTest::keyClick(start, Qt::Key(key));
    auto* option = form.findChild<QRadioButton*>(reached);
    QCOMPARE(QApplication::focusWidget(), option);
    QVERIFY(option->isChecked());
    QVERIFY(!start->isChecked());
    // The mode the option stands for is applied.
    QCOMPARE(Named<QLineEdit>(form, "Edit1")->isEnabled(), reached == QStringLiteral("RadioButton2"));
    QCOMPARE(Named<TNValEdit>(form, "NValEdit1")->isEnabled(), reached == QStringLiteral("RadioButton1"));
}

// Each control that has a click or a change of its own reports it, and the window does
// what the core's table says of that control: run, apply the mode, show the strength. A
// step the window left out would leave its mark (the list, the labels, the tooltip)
// unchanged.
void TestForm1Behaviour::everyClickAndChangeReachesTheCore_data()
{
    QTest::addColumn<QString>("name");
    for (const ControlLayout& control : FormControls()) {
        switch (control.kind) {
        case ControlKind::RadioButton:
        case ControlKind::CheckBox:
        case ControlKind::Button:
        case ControlKind::TextField:
        case ControlKind::NumericField:
            QTest::addRow("%s", control.name.data()) << QString::fromLatin1(control.name.data());
            break;
        default:
            break;
        }
    }
}

void TestForm1Behaviour::everyClickAndChangeReachesTheCore()
{
    QFETCH(QString, name);
    ShownForm shown;
    TForm1& form = shown.form;
    const ControlLayout& control = ControlNamed(name.toStdString());
    auto* runButton = Named<QPushButton>(form, "Button1");
    auto* list = Named<OutputList>(form, "Memo1");
    auto* lengthLabel = Named<LabelPanel>(form, "Panel1");
    auto* patternLabel = Named<LabelPanel>(form, "Panel4");
    runButton->setToolTip(QStringLiteral("stale"));
    list->setPlainText(QStringLiteral("stale"));
    // Applying either mode enables one of the two labels.
    lengthLabel->setEnabled(false);
    patternLabel->setEnabled(false);

    QWidget* widget = form.findChild<QWidget*>(name);
    EventEffects expected;
    if (auto* field = qobject_cast<TNValEdit*>(widget)) {
        field->SetValue(5);
        expected = EffectsOfChange(control);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(QStringLiteral("0"));
        expected = EffectsOfChange(control);
    } else {
        QTest::mouseClick(widget, Qt::LeftButton);
        expected = EffectsOfClick(control);
    }
    QCOMPARE(list->toPlainText() != QStringLiteral("stale"), expected.runs);
    QCOMPARE(lengthLabel->isEnabled() || patternLabel->isEnabled(), expected.appliesMode);
    QCOMPARE(runButton->toolTip() != QStringLiteral("stale"), expected.showsStrength);
}

// Seeding at activation fails, and fails again at the return from the box: one warning box
// says why, once the activation is done, and the window works on.
void TestForm1Behaviour::stepFailingOutsideARunShowsAWarning()
{
    FailingSeedSource source;
    source.failing = true;
    TForm1 form(&source);
    SeenBox box;
    int boxes = 0;
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, [&] {
        auto* shownBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shownBox)
            return;
        ++boxes;
        box.shown = true;
        box.title = shownBox->windowTitle();
        box.text = shownBox->text();
        box.icon = shownBox->icon();
        box.buttons.clear();
        for (QAbstractButton* button : shownBox->buttons())
            box.buttons << button->text();
        shownBox->buttons().constFirst()->click();
    });
    closer.start();
    form.show();
    form.activateWindow();
    QTRY_VERIFY(box.shown);
    QCOMPARE(box.title, QStringLiteral("警告"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.text, QStringLiteral("操作を完了できませんでした。\n") + QString::fromLatin1(FailingSeedSource::Reason));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::qWait(300);
    QCOMPARE(boxes, 1);

    source.failing = false;
    Named<QPushButton>(form, "Button1")->click();
    QCOMPARE(ListLines(form).size(), 10);
}

QTEST_MAIN(TestForm1Behaviour)
#include "tst_form1behaviour.moc"

// Each control a run reads tells the window when the user changes it, and the run button's
// tooltip then gives the new strength; the count plays no part in one string.
void TestForm1Behaviour::strengthHintFollowsEachControl_data()
{
    QTest::addColumn<FormSteps>("steps");
    QTest::addColumn<bool>("changes");

    const auto typeInto = [](QWidget* field, const QString& text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    };
    QTest::newRow("a length typed into its field") << FormSteps([typeInto](TForm1& form) {
        typeInto(Named<TNValEdit>(form, "NValEdit1"), QStringLiteral("16"));
    }) << true;
    QTest::newRow("excluded characters typed") << FormSteps([typeInto](TForm1& form) {
        typeInto(Named<QLineEdit>(form, "Edit2"), QStringLiteral("0"));
    }) << true;
    const auto click = [](const char* option) {
        return FormSteps([option](TForm1& form) {
            QTest::mouseClick(form.findChild<QCheckBox*>(QLatin1String(option)), Qt::LeftButton);
        });
    };
    for (const char* option : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox6"})
        QTest::addRow("%s clicked", option) << click(option) << true;
    QTest::newRow("symbols clicked while every symbol is excluded: the same hint") << click("CheckBox4") << false;
    QTest::newRow("pattern mode clicked") << FormSteps([](TForm1& form) {
        QTest::mouseClick(Named<QRadioButton>(form, "RadioButton2"), Qt::LeftButton);
    }) << true;
    QTest::newRow("a pattern typed in pattern mode") << FormSteps([typeInto](TForm1& form) {
        QTest::mouseClick(Named<QRadioButton>(form, "RadioButton2"), Qt::LeftButton);
        const QString patternMode = Named<QPushButton>(form, "Button1")->toolTip();
        typeInto(Named<QLineEdit>(form, "Edit1"), QStringLiteral("ID-00"));
        QVERIFY(Named<QPushButton>(form, "Button1")->toolTip() != patternMode);
    }) << true;
    QTest::newRow("pattern mode and back: the same hint") << FormSteps([](TForm1& form) {
        QTest::mouseClick(Named<QRadioButton>(form, "RadioButton2"), Qt::LeftButton);
        QTest::mouseClick(Named<QRadioButton>(form, "RadioButton1"), Qt::LeftButton);
    }) << false;
    QTest::newRow("a count typed: the same hint") << FormSteps([typeInto](TForm1& form) {
        typeInto(Named<TNValEdit>(form, "NValEdit2"), QStringLiteral("99"));
        QCOMPARE(Named<TNValEdit>(form, "NValEdit2")->Value(), 99.0L);
    }) << false;
}

void TestForm1Behaviour::strengthHintFollowsEachControl()
{
    QFETCH(FormSteps, steps);
    QFETCH(bool, changes);
    ShownForm shown;
    const QString before = Named<QPushButton>(shown.form, "Button1")->toolTip();
    QVERIFY(before.startsWith(QStringLiteral("強度")));
    steps(shown.form);
    QCOMPARE(Named<QPushButton>(shown.form, "Button1")->toolTip() != before, changes);
}

// Under a dark desktop palette, set before the window opens or while it is shown, every
// caption stays readable (3:1 against its background, greyed ones included) and so do the
// numbers in the enabled fields (4.5:1), in both modes.
void TestForm1Behaviour::readableUnderADarkPalette_data()
{
    QTest::addColumn<bool>("beforeTheWindow");
    QTest::newRow("palette in force at start") << true;
    QTest::newRow("palette changed while the window is shown") << false;
}

void TestForm1Behaviour::readableUnderADarkPalette()
{
    QFETCH(bool, beforeTheWindow);
    const QPalette light = QApplication::palette();
    if (beforeTheWindow)
        QApplication::setPalette(DarkPalette());
    auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
    ShownForm shown;
    TForm1& form = shown.form;
    if (!beforeTheWindow) {
        QApplication::setPalette(DarkPalette());
        QCoreApplication::processEvents();  // the change reaches the widgets as posted events
    }

    for (bool patternMode : {false, true}) {
        QTest::mouseClick(Named<QRadioButton>(form, patternMode ? "RadioButton2" : "RadioButton1"), Qt::LeftButton);
        for (LabelPanel* panel : AllNamed<LabelPanel>(form, {"Panel1", "Panel2", "Panel3", "Panel4"})) {
            const double contrast = DrawnContrast(*panel, panel->contentsRect());
            QVERIFY2(contrast >= 3, qPrintable(QStringLiteral("%1 %2").arg(panel->objectName()).arg(contrast)));
        }
        for (TNValEdit* field : {Named<TNValEdit>(form, "NValEdit1"), Named<TNValEdit>(form, "NValEdit2")}) {
            if (!field->isEnabled())
                continue;
            // Inside the frame, where the number is drawn.
            const double contrast = DrawnContrast(*field, field->rect().adjusted(3, 3, -3, -3));
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 %2").arg(field->objectName()).arg(contrast)));
        }
    }
}

// The tooltip gives the strength of the length the field shows, by whatever route the value
// came: typed, set by the program, pasted.
void TestForm1Behaviour::strengthHintFollowsTheShownLength()
{
    ShownForm shown;
    TForm1& form = shown.form;
    TNValEdit& field = *Named<TNValEdit>(form, "NValEdit1");
    const auto typed = [&](const QString& digits) {
        field.setFocus();
        field.selectAll();
        QTest::keyClicks(&field, digits);
        return Named<QPushButton>(form, "Button1")->toolTip();
    };
    const QString nine = typed(QStringLiteral("9"));
    const QString sixteen = typed(QStringLiteral("16"));
    QVERIFY(nine != sixteen);

    field.SetValue(8.7L);
    QCOMPARE(Named<QPushButton>(form, "Button1")->toolTip(), nine);
    field.SetValue(16);
    QCOMPARE(Named<QPushButton>(form, "Button1")->toolTip(), sixteen);
    field.SetValue(15.5L); // the text stays 16
    QCOMPARE(Named<QPushButton>(form, "Button1")->toolTip(), sixteen);
    field.SetValue(9.2L);
    QCOMPARE(Named<QPushButton>(form, "Button1")->toolTip(), nine);
    QGuiApplication::clipboard()->setText(QStringLiteral("15.6"));
    field.WMPaste();
    QCOMPARE(Named<QPushButton>(form, "Button1")->toolTip(), sixteen);
}
