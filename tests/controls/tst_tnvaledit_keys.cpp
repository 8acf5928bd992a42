// The keyboard of the numeric edit widget: Qt key events through the key-down table and
// the character filter, focus navigation, dialog keys and a window's key preview.
#include "NumberText.h"
#include "NValEditTexts.h"
#include "PlatformServices.h"
#include "TNValEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QShortcut>
#include "NumberTestSupport.h"

#include <QtTest>

#include <functional>
#include <stdexcept>

using namespace voxtane;

namespace {

// The per-row setup that PreviewForm::start applies. The defaults match the edit's published ones,
// and readOnly sets the line edit's own read-only flag.
struct Settings {
    int maxDigits = 9;
    int fixDecimal = -1;
    bool delAllClear = false;
    bool readOnly = false;
    bool enterNext = false;
    bool arrowNext = false;
};

// Settings for a field of maxDigits digits with fixDecimal decimals; digits(2, 0) is a two-digit
// whole number.
Settings digits(int maxDigits, int fixDecimal)
{
    Settings s;
    s.maxDigits = maxDigits;
    s.fixDecimal = fixDecimal;
    return s;
}

// A window with a plain edit, the numeric edit and another plain edit in tab order, and
// a key preview built as the main window builds it: an application event filter that
// sees the focused control's key-downs first, and leaves alone those the numeric edit
// keeps for itself.
class PreviewForm : public QWidget {
public:
    // Created in this order, which is Qt's default tab order, so before, edit and after are
    // neighbours for focus navigation.
    QLineEdit* before = new QLineEdit(this);
    TNValEdit* edit = new TNValEdit(this);
    QLineEdit* after = new QLineEdit(this);
    QList<int> previewed; // keys the preview handled

    PreviewForm()
    {
        resize(200, 110);
        before->setGeometry(10, 10, 160, 24);
        edit->setGeometry(10, 44, 160, 24);
        after->setGeometry(10, 78, 160, 24);
        // An application filter sees events for every object, so eventFilter narrows them down to
        // this window's focused widget.
        qApp->installEventFilter(this);
    }
    // Removed on destruction, so no later test function sends events to a destroyed form.
    ~PreviewForm() override { qApp->removeEventFilter(this); }

    // Shows the window and gives the numeric edit the focus, then the settings and the
    // start value, which is also the value Escape brings back.
    bool start(const Settings& s, long double value)
    {
        show();
        if (!QTest::qWaitForWindowActive(this))
            return false;
        // Focus goes elsewhere first, so the setFocus below is a real focus change into the edit,
        // and that change saves the value.
        before->setFocus();
        // The settings come before the value so the value is shown under them: digits(2, 0) with
        // 2.7 shows "3".
        edit->SetMaxDigits(s.maxDigits);
        edit->SetFixDecimal(s.fixDecimal);
        edit->SetDelAllClear(s.delAllClear);
        edit->SetEnterNext(s.enterNext);
        edit->SetArrowNext(s.arrowNext);
        edit->SetValue(value);
        // The focus arriving saves the value; the caret goes to the end, nothing selected.
        edit->setFocus();
        edit->setCursorPosition(static_cast<int>(edit->text().size()));
        edit->setReadOnly(s.readOnly);
        // True only when the edit has the focus and its saved value equals the shown one; every
        // test requires this.
        return edit->hasFocus() && edit->Fields().SavedValue == edit->Value();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        QWidget* focused = QApplication::focusWidget();
        // Only the event delivered to the focused widget itself counts. A key that its parents
        // also see is therefore recorded once, and only for this window.
        if (watched != focused || focused->window() != this)
            return false;
        const auto& key = static_cast<QKeyEvent&>(*event);
        if (auto* numeric = qobject_cast<TNValEdit*>(focused); numeric && numeric->KeepsKey(key))
            return false;
        previewed.append(key.key());
        // Always false: the preview records a key without taking it, so the edit still receives
        // every key.
        return false;
    }
};

// Sends a press and a release with Key_unknown, so only the text reaches the character filter and
// no key-down entry matches.
void typeCharacter(QWidget* widget, const QString& character)
{
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, character, Qt::NoModifier);
}

} // namespace

// Lets Settings travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Settings)

class TestTNValEditKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs before every test function and every data row, so each row counts only its own beeps.
    void init() { beeps = 0; }

    void keystrokes_data();
    void keystrokes();
    void keptKeysNeverReachThePreview_data();
    void keptKeysNeverReachThePreview();
    void focusNavigation_data();
    void focusNavigation();
    void shortcutOnEnter_data();
    void shortcutOnEnter();
    void dialogKeys_data();
    void dialogKeys();
    void caretKeys();
    void escapeConflictAtDesignTimeIsReported();
    void clipboardKeys_data();
    void clipboardKeys();
    void onKeyPressEvent();
    void failureShowsAWarningOnceTheEventIsDone();
    void nonAsciiCharacters_data();
    void nonAsciiCharacters();
    void inputMethodCommits_data();
    void inputMethodCommits();

private:
    int beeps = 0;
    std::function<void()> previousBeep;
};

void TestTNValEditKeys::initTestCase()
{
    // SetBeepHandler returns the handler it replaces. A counter stands in for the beep so rows can
    // count refused keys, and cleanupTestCase puts the old handler back.
    previousBeep = SetBeepHandler([this] { ++beeps; });
}

void TestTNValEditKeys::cleanupTestCase()
{
    SetBeepHandler(previousBeep);
}

void TestTNValEditKeys::keystrokes_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret"); // placed before the keys; -1: at the end
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("beeps");

    auto clicks = [](const char* text) {
        QTestEventList keys;
        keys.addKeyClicks(text);
        return keys;
    };
    // Appends one key click, so nested calls run innermost first: then(then({}, Home), Delete) is
    // Home, then Delete.
    auto then = [](QTestEventList keys, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        keys.addKeyClick(key, modifiers);
        return keys;
    };
    Settings delAll;
    delAll.delAllClear = true;
    Settings readOnly;
    readOnly.readOnly = true;

    QTest::newRow("typed number") << Settings{} << "0" << -1 << clicks("-1.01") << "-1.01" << "-1.01" << 0;
    QTest::newRow("grouped as typed") << Settings{} << "0" << -1 << clicks("12345") << "12,345" << "12345" << 0;
    // In digits(2, 0), the 8 and 5 fill the field, and the 6 beeps once and changes nothing; the
    // point in the next row does the same.
    QTest::newRow("length field refuses a third digit")
        << digits(2, 0) << "0" << -1 << clicks("856") << "85" << "85" << 1;
    QTest::newRow("length field refuses the point") << digits(2, 0) << "0" << -1 << clicks("8.") << "8" << "8" << 1;
    // The start 2.7 shows as "3" with no decimals, and the typed 4 follows that shown digit,
    // giving 34.
    QTest::newRow("value 2.7 shown as 3 then 4") << digits(2, 0) << "2.7" << -1 << clicks("4") << "34" << "34" << 0;
    QTest::newRow("keypad digits, point and minus")
        << Settings{} << "0" << -1
        << then(then(then(then(QTestEventList(), Qt::Key_1, Qt::KeypadModifier), Qt::Key_Period, Qt::KeypadModifier),
                     Qt::Key_5, Qt::KeypadModifier),
                Qt::Key_Minus, Qt::KeypadModifier)
        << "-1.5" << "-1.5" << 0;
    // The letter, comma, space, plus and slash are dropped without a beep.
    QTest::newRow("other characters dropped silently")
        << Settings{} << "0" << -1 << clicks("1a, +/2") << "12" << "12" << 0;
    // The caret stands at 0, yet the digit still lands at the right end.
    QTest::newRow("digits go to the right end") << Settings{} << "123" << 0 << clicks("4") << "1,234" << "1234" << 0;
    // With the caret at 1, Backspace still takes the last digit rather than the one before the
    // caret.
    QTest::newRow("backspace takes the last digit") << Settings{} << "123" << 1 << then({}, Qt::Key_Backspace) << "12" << "12" << 0;
    // One Backspace after "12." leaves "1": the pending point goes together with the last digit.
    QTest::newRow("backspace over a pending point")
        << Settings{} << "0" << -1 << then(clicks("12."), Qt::Key_Backspace) << "1" << "1" << 0;
    QTest::newRow("backspace over -12") << Settings{} << "-12" << -1 << then({}, Qt::Key_Backspace) << "-1" << "-1" << 0;
    QTest::newRow("ctrl+backspace is backspace")
        << Settings{} << "12" << -1 << then({}, Qt::Key_Backspace, Qt::ControlModifier) << "1" << "1" << 0;
    QTest::newRow("delete alone does nothing") << Settings{} << "12" << 0 << then({}, Qt::Key_Delete) << "12" << "12" << 0;
    QTest::newRow("delete with DelAllClear") << delAll << "12" << 0 << then({}, Qt::Key_Delete) << "" << "0" << 0;
    QTest::newRow("delete on a selection")
        << Settings{} << "12" << -1 << then(then({}, Qt::Key_Home), Qt::Key_Delete) << "" << "0" << 0;
    // Home selects the whole text, so the digit replaces the number along with its sign.
    QTest::newRow("home then digit replaces")
        << Settings{} << "-12" << -1 << then(then({}, Qt::Key_Home), Qt::Key_5) << "5" << "5" << 0;
    // Replacing the selected "-12" with a point keeps the minus and shows "-0." with value 0.
    QTest::newRow("shift+home then point")
        << Settings{} << "-12" << -1 << then(then({}, Qt::Key_Home, Qt::ShiftModifier), Qt::Key_Period) << "-0." << "0" << 0;
    QTest::newRow("home then minus")
        << Settings{} << "12" << -1 << then(then({}, Qt::Key_Home), Qt::Key_Minus) << "-" << "0" << 0;
    QTest::newRow("escape brings back the start")
        << Settings{} << "7.5" << -1 << then(clicks("123"), Qt::Key_Escape) << "7.5" << "7.5" << 0;
    QTest::newRow("read-only drops characters silently")
        << readOnly << "12" << -1 << clicks("5-.") << "12" << "12" << 0;
    // Ctrl with any letter but C, V, X and Z types a control character that the filter
    // drops: Ctrl+A selects nothing, so the keys after it work on the whole number.
    QTest::newRow("ctrl+a then minus") << Settings{} << "8" << -1
                                       << then(then({}, Qt::Key_A, Qt::ControlModifier), Qt::Key_Minus) << "-8" << "-8" << 0;
    // Ctrl+A selects nothing, so both zeros are appended to the full four-digit field and each one
    // beeps.
    QTest::newRow("ctrl+a then zeros in the count field")
        << digits(4, 0) << "1080" << -1 << then(then(then({}, Qt::Key_A, Qt::ControlModifier), Qt::Key_0), Qt::Key_0)
        << "1,080" << "1080" << 2;
    QTest::newRow("read-only ignores editing keys")
        << readOnly << "12" << -1
        << then(then(then(clicks("3"), Qt::Key_Backspace), Qt::Key_Delete, Qt::ShiftModifier), Qt::Key_Escape)
        << "12" << "12" << 0;
}

void TestTNValEditKeys::keystrokes()
{
    QFETCH(Settings, settings);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(int, beeps);

    PreviewForm form;
    QVERIFY(form.start(settings, number(start.toStdString())));
    // start already put the caret at the end; a row's caret only moves it elsewhere.
    if (caret >= 0)
        form.edit->setCursorPosition(caret);
    keys.simulate(form.edit);

    QCOMPARE(form.edit->text(), text);
    QCOMPARE(form.edit->Value(), number(value.toStdString()));
    QCOMPARE(this->beeps, beeps);
    // No keystroke row moves the focus out of the edit.
    QVERIFY(form.edit->hasFocus());
}

void TestTNValEditKeys::keptKeysNeverReachThePreview_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("previewed");

    QTest::newRow("Backspace kept") << Qt::Key_Backspace << Qt::KeyboardModifiers() << false;
    QTest::newRow("Delete kept") << Qt::Key_Delete << Qt::KeyboardModifiers() << false;
    QTest::newRow("Shift+Delete kept") << Qt::Key_Delete << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("Escape kept") << Qt::Key_Escape << Qt::KeyboardModifiers() << false;
    QTest::newRow("Home kept") << Qt::Key_Home << Qt::KeyboardModifiers() << false;
    QTest::newRow("Shift+Home kept") << Qt::Key_Home << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("Left kept") << Qt::Key_Left << Qt::KeyboardModifiers() << false;
    // Right and End move the caret in the edit, as caretKeys shows, and still reach the preview.
    QTest::newRow("Right passed on") << Qt::Key_Right << Qt::KeyboardModifiers() << true;
    QTest::newRow("End passed on") << Qt::Key_End << Qt::KeyboardModifiers() << true;
    // A digit passes key-down; the character filter then handles its character.
    QTest::newRow("digit passed on at key-down") << Qt::Key_7 << Qt::KeyboardModifiers() << true;
    QTest::newRow("F5 passed on") << Qt::Key_F5 << Qt::KeyboardModifiers() << true;
}

void TestTNValEditKeys::keptKeysNeverReachThePreview()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, previewed);

    PreviewForm form;
    QVERIFY(form.start({}, 12));
    QTest::keyClick(form.edit, key, modifiers);
    QCOMPARE(form.previewed.contains(key), previewed);
}

void TestTNValEditKeys::focusNavigation_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("focus"); // before, edit or after
    QTest::addColumn<bool>("previewed");

    Settings enterNext;
    enterNext.enterNext = true;
    Settings arrowNext;
    arrowNext.arrowNext = true;
    Settings readOnlyBoth = enterNext;
    readOnlyBoth.arrowNext = true;
    readOnlyBoth.readOnly = true;
    const Qt::KeyboardModifiers none;

    // Without EnterNext or ArrowNext, Enter and the arrows leave the focus where it is and reach
    // the preview. With the setting on, the edit takes the key and moves the focus, and the
    // preview never sees it.
    QTest::newRow("Enter reaches the preview") << Settings{} << Qt::Key_Return << none << "edit" << true;
    QTest::newRow("keypad Enter reaches the preview") << Settings{} << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << "edit" << true;
    QTest::newRow("EnterNext: Enter moves on") << enterNext << Qt::Key_Return << none << "after" << false;
    QTest::newRow("EnterNext: keypad Enter moves on") << enterNext << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << "after" << false;
    QTest::newRow("Up passed on") << Settings{} << Qt::Key_Up << none << "edit" << true;
    QTest::newRow("Down passed on") << Settings{} << Qt::Key_Down << none << "edit" << true;
    QTest::newRow("ArrowNext: Up moves back") << arrowNext << Qt::Key_Up << none << "before" << false;
    QTest::newRow("ArrowNext: Down moves on") << arrowNext << Qt::Key_Down << none << "after" << false;
    QTest::newRow("ArrowNext leaves Enter") << arrowNext << Qt::Key_Return << none << "edit" << true;
    QTest::newRow("EnterNext leaves Down") << enterNext << Qt::Key_Down << none << "edit" << true;
    // A read-only edit still navigates.
    QTest::newRow("read-only: Enter still moves on") << readOnlyBoth << Qt::Key_Return << none << "after" << false;
    QTest::newRow("read-only: Up still moves back") << readOnlyBoth << Qt::Key_Up << none << "before" << false;
}

void TestTNValEditKeys::focusNavigation()
{
    QFETCH(Settings, settings);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, focus);
    QFETCH(bool, previewed);

    PreviewForm form;
    QVERIFY(form.start(settings, 12));
    QTest::keyClick(form.edit, key, modifiers);

    const QWidget* expected = focus == "before" ? static_cast<QWidget*>(form.before)
                            : focus == "after"  ? static_cast<QWidget*>(form.after)
                                                : form.edit;
    QCOMPARE(QApplication::focusWidget(), expected);
    QCOMPARE(form.previewed.contains(key), previewed);
    // Moving away never changes the value.
    QCOMPARE(form.edit->Value(), 12.0L);
}

// A window's shortcut on Enter fires only when the control passes Enter on.
void TestTNValEditKeys::shortcutOnEnter_data()
{
    QTest::addColumn<bool>("enterNext");
    QTest::addColumn<int>("activations");
    QTest::addColumn<bool>("focusMoved");

    QTest::newRow("EnterNext off: the shortcut runs") << false << 1 << false;
    QTest::newRow("EnterNext on: the control takes Enter") << true << 0 << true;
}

void TestTNValEditKeys::shortcutOnEnter()
{
    QFETCH(bool, enterNext);
    QFETCH(int, activations);
    QFETCH(bool, focusMoved);

    PreviewForm form;
    int activated = 0;
    // Owned by the form; in its default window context it fires for Enter anywhere in this window.
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Return), &form);
    connect(shortcut, &QShortcut::activated, this, [&] { ++activated; });
    Settings s;
    s.enterNext = enterNext;
    QVERIFY(form.start(s, 12));

    QTest::keyClick(form.edit, Qt::Key_Return);
    QCOMPARE(activated, activations);
    QCOMPARE(form.after->hasFocus(), focusMoved);
}

// Without EnterNext, Enter and Escape go to the dialog first (default button, cancel); a
// key the dialog takes types no character into the control.
void TestTNValEditKeys::dialogKeys_data()
{
    QTest::addColumn<bool>("enterNext");
    QTest::addColumn<bool>("defaultButton");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("rejected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("typed"); // what OnKeyPress saw of the key

    QTest::newRow("Enter presses the default button") << false << true << Qt::Key_Return << 1 << false << "123" << QByteArray();
    QTest::newRow("EnterNext: Enter stays with the control") << true << true << Qt::Key_Return << 0 << false << "123" << QByteArray("\r");
    QTest::newRow("Escape cancels the dialog") << false << true << Qt::Key_Escape << 0 << true << "123" << QByteArray();
    QTest::newRow("EnterNext: Escape restores the value") << true << true << Qt::Key_Escape << 0 << false << "12" << QByteArray("\x1b");
    QTest::newRow("no default button: Enter passed on") << false << false << Qt::Key_Return << 0 << false << "123" << QByteArray("\r");
}

void TestTNValEditKeys::dialogKeys()
{
    QFETCH(bool, enterNext);
    QFETCH(bool, defaultButton);
    QFETCH(Qt::Key, key);
    QFETCH(int, clicks);
    QFETCH(bool, rejected);
    QFETCH(QString, text);
    QFETCH(QByteArray, typed);

    QDialog dialog;
    auto* edit = new TNValEdit(&dialog);
    auto* button = new QPushButton("OK", &dialog);
    edit->setGeometry(10, 10, 160, 24);
    button->setGeometry(10, 44, 80, 24);
    // With autoDefault off, only setDefault decides whether the dialog has a default button.
    button->setAutoDefault(false);
    button->setDefault(defaultButton);
    int clicked = 0;
    connect(button, &QPushButton::clicked, this, [&] { ++clicked; });
    bool wasRejected = false;
    connect(&dialog, &QDialog::rejected, this, [&] { wasRejected = true; });

    edit->SetEnterNext(enterNext);
    edit->SetValue(12);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The focus arriving saves 12 for Escape; the caret goes to the end, nothing selected.
    edit->setFocus();
    // Puts the caret at the end of "12", so the typed 3 gives "123".
    edit->setCursorPosition(2);
    QCOMPARE(edit->Fields().SavedValue, 12.0L);
    // Typed before the handler is installed, so seen holds only what the tested key delivers.
    QTest::keyClicks(edit, "3");
    QByteArray seen;
    edit->SetOnKeyPress([&](TNValEdit&, char& c) { seen += c; });
    QTest::keyClick(edit, key);

    // A key the dialog takes never reaches OnKeyPress. A key the edit keeps arrives as its control
    // character: \r for Enter, \x1b for Escape.
    QCOMPARE(seen, typed);
    QCOMPARE(clicked, clicks);
    QCOMPARE(wasRejected, rejected);
    // Escape restores 12 only with EnterNext; without it, the dialog is rejected and "123" stays.
    QCOMPARE(edit->text(), text);
}

// Left does nothing; Right and End move the caret in the edit; Home and Shift+Home
// select everything.
void TestTNValEditKeys::caretKeys()
{
    PreviewForm form;
    QVERIFY(form.start({}, 1234));
    // In "1,234", position 1 lies just after the 1, before the comma.
    form.edit->setCursorPosition(1);

    QTest::keyClick(form.edit, Qt::Key_Left);
    QCOMPARE(form.edit->cursorPosition(), 1);
    QTest::keyClick(form.edit, Qt::Key_Right);
    // Right moves one place, past the comma to 2; End goes to 5, the length of "1,234".
    QCOMPARE(form.edit->cursorPosition(), 2);
    QTest::keyClick(form.edit, Qt::Key_End);
    QCOMPARE(form.edit->cursorPosition(), 5);
    QTest::keyClick(form.edit, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(form.edit->selectedText(), QString("1,234"));
    // Right drops the selection that Shift+Home made, and plain Home then selects everything
    // again.
    QTest::keyClick(form.edit, Qt::Key_Right);
    QVERIFY(!form.edit->hasSelectedText());
    QTest::keyClick(form.edit, Qt::Key_Home);
    QCOMPARE(form.edit->selectedText(), QString("1,234"));
    QCOMPARE(form.edit->text(), QString("1,234"));
    QCOMPARE(beeps, 0);
}

void TestTNValEditKeys::clipboardKeys_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("clipboard"); // it holds "1,234" before the key

    Settings readOnly;
    readOnly.readOnly = true;
    const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);

    // With no selection, the pasted "1,234" replaces the whole value 56 and is read as 1234.
    QTest::newRow("Ctrl+V pastes") << Settings{} << "56" << false << Qt::Key_V << ctrl << "1234" << "1,234";
    QTest::newRow("Ctrl+Shift+V pastes") << Settings{} << "56" << false << Qt::Key_V << (ctrl | shift) << "1234" << "1,234";
    QTest::newRow("Shift+Insert pastes") << Settings{} << "56" << false << Qt::Key_Insert << shift << "1234" << "1,234";
    QTest::newRow("read-only: Ctrl+V does nothing") << readOnly << "56" << false << Qt::Key_V << ctrl << "56" << "1,234";
    QTest::newRow("read-only: Shift+Insert does nothing") << readOnly << "56" << false << Qt::Key_Insert << shift << "56" << "1,234";
    // Home selects the whole text first; the cut leaves 0 and puts "56" on the clipboard.
    QTest::newRow("Ctrl+X cuts") << Settings{} << "56" << true << Qt::Key_X << ctrl << "0" << "56";
    QTest::newRow("read-only: Ctrl+X does nothing") << readOnly << "56" << true << Qt::Key_X << ctrl << "56" << "1,234";
    QTest::newRow("Shift+Delete clears without copying") << Settings{} << "56" << true << Qt::Key_Delete << shift << "0" << "1,234";
    QTest::newRow("Ctrl+C copies") << Settings{} << "56" << true << Qt::Key_C << ctrl << "56" << "56";
    QTest::newRow("read-only: Ctrl+C still copies") << readOnly << "56" << true << Qt::Key_C << ctrl << "56" << "56";
    QTest::newRow("Ctrl+Insert copies") << Settings{} << "56" << true << Qt::Key_Insert << ctrl << "56" << "56";
    // digits(2, 0) shows 8.7 as "9", and Ctrl+Z reads that text back, so the value becomes 9.
    QTest::newRow("Ctrl+Z re-reads the shown number") << digits(2, 0) << "8.7" << false << Qt::Key_Z << ctrl << "9" << "1,234";
    QTest::newRow("read-only: Ctrl+Z does nothing") << readOnly << "8.7" << false << Qt::Key_Z << ctrl << "8.7" << "1,234";
}

void TestTNValEditKeys::clipboardKeys()
{
    QFETCH(Settings, settings);
    QFETCH(QString, start);
    QFETCH(bool, selectAll);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, value);
    QFETCH(QString, clipboard);

    PreviewForm form;
    QVERIFY(form.start(settings, number(start.toStdString())));
    // Set after start, so each row begins with the same clipboard text.
    QGuiApplication::clipboard()->setText("1,234");
    if (selectAll)
        QTest::keyClick(form.edit, Qt::Key_Home);
    QTest::keyClick(form.edit, key, modifiers);

    QCOMPARE(form.edit->Value(), number(value.toStdString()));
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QCOMPARE(beeps, 0);
}

// The value saved at focus gain may no longer fit the settings changed since; at design
// time Escape then reports the conflict, like every other handler, and keeps the value.
void TestTNValEditKeys::escapeConflictAtDesignTimeIsReported()
{
    QStringList messages;
    const auto previous = SetShowMessageHandler([&](const QString& m) { messages << m; });
    PreviewForm form;
    // Focus gain saves -5. With PrmtNegative turned off, the edit shows 5, and Escape tries to
    // bring back a value it can no longer hold.
    QVERIFY(form.start({}, -5));
    form.edit->SetDesigning(true);
    form.edit->SetPrmtNegative(false);
    // Cleared after the settings change, so only what Escape reports is compared.
    messages.clear();

    QTest::keyClick(form.edit, Qt::Key_Escape);
    // Restored right after the key, before any check can leave the function.
    SetShowMessageHandler(previous);

    QCOMPARE(messages, QStringList{QString::fromUtf8(NValEditTexts::PrmtNegativeConflict)});
    QCOMPARE(form.edit->Value(), 5.0L);
    QCOMPARE(form.edit->text(), QString("5"));
}

// A step of the field's event that throws (here its OnKeyPress handler) ends at the event's
// edge: the key changes nothing, and a warning box tells of it once the event is done,
// once however many events fail before it opens.
void TestTNValEditKeys::failureShowsAWarningOnceTheEventIsDone()
{
    QStringList warnings;
    const auto previous = SetWarningHandler([&](const QString& caption, const QString& text) {
        warnings << caption + QLatin1Char('|') + text;
    });
    PreviewForm form;
    QVERIFY(form.start({}, 12));
    form.edit->SetOnKeyPress([](TNValEdit&, char&) { throw std::runtime_error("no memory left"); });

    QTest::keyClick(form.edit, Qt::Key_5);
    QTest::keyClick(form.edit, Qt::Key_6);
    // Both events are done, yet no warning has appeared: the box comes afterwards, not from inside
    // the failing event.
    QVERIFY(warnings.isEmpty());
    // Caption and text are joined with '|', and the exception's message follows the fixed text on
    // its own line.
    const QString expected = QStringLiteral("警告|数値欄の操作を完了できませんでした。\nno memory left");
    // QTRY_COMPARE processes events until the list matches, so the two failed keys yield exactly
    // one box.
    QTRY_COMPARE(warnings, QStringList{expected});
    // A further wait shows that no late second box arrives.
    QTest::qWait(50);
    QCOMPARE(warnings.size(), 1);
    // Neither failed key changed the text.
    QCOMPARE(form.edit->text(), QString("12"));

    // Once the box is closed, a new failure shows again.
    QTest::keyClick(form.edit, Qt::Key_7);
    QTRY_COMPARE(warnings.size(), 2);
    SetWarningHandler(previous);
}

void TestTNValEditKeys::onKeyPressEvent()
{
    PreviewForm form;
    QVERIFY(form.start({}, 0));
    QByteArray seen;
    form.edit->SetOnKeyPress([&](TNValEdit& sender, char& key) {
        QCOMPARE(&sender, form.edit);
        seen += key;
        // The handler may rewrite the character: ',' becomes a point and '7' becomes 0, which
        // drops it. So "1,57" types "1.5", while seen records the original characters.
        if (key == ',')
            key = '.';
        else if (key == '7')
            key = 0;
    });

    QTest::keyClicks(form.edit, "1,57");
    QCOMPARE(form.edit->text(), QString("1.5"));
    QCOMPARE(form.edit->Value(), 1.5L);
    QCOMPARE(seen, QByteArray("1,57"));

    // Keys the entry keeps at key-down still type their character for the event to see.
    seen.clear();
    // Backspace on "1.5" takes the 5 and leaves the point pending, as "1.".
    QTest::keyClick(form.edit, Qt::Key_Backspace);
    QCOMPARE(seen, QByteArray("\b"));
    QCOMPARE(form.edit->text(), QString("1."));
    QCOMPARE(beeps, 0);
}

// Only single code page 932 bytes can be keys; each byte of a double-byte character goes
// through the filter on its own and is dropped.
void TestTNValEditKeys::nonAsciiCharacters_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QByteArray>("bytes");

    // Each double-byte character reaches OnKeyPress as its two bytes in order, the half-width one
    // as one byte, and a character outside the code page as none. None of them changes the text or
    // beeps.
    QTest::newRow("hiragana") << QString("あ") << QByteArray("\x82\xA0");
    QTest::newRow("full-width digit") << QString("５") << QByteArray("\x82\x54");
    QTest::newRow("full-width minus") << QString("－") << QByteArray("\x81\x7C");
    QTest::newRow("half-width katakana") << QString("ｱ") << QByteArray("\xB1");
    QTest::newRow("outside the code page") << QString("😀") << QByteArray();
}

void TestTNValEditKeys::nonAsciiCharacters()
{
    QFETCH(QString, character);
    QFETCH(QByteArray, bytes);

    PreviewForm form;
    QVERIFY(form.start({}, 12));
    QByteArray seen;
    form.edit->SetOnKeyPress([&](TNValEdit&, char& key) { seen += key; });

    typeCharacter(form.edit, character);
    QCOMPARE(seen, bytes);
    QCOMPARE(form.edit->text(), QString("12"));
    QCOMPARE(form.edit->Value(), 12.0L);
    QCOMPARE(beeps, 0);
}

void TestTNValEditKeys::inputMethodCommits_data()
{
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("text");

    QTest::newRow("half-width digits typed") << "" << "34" << "1,234";
    QTest::newRow("full-width digits dropped") << "" << "３４" << "12";
    QTest::newRow("composition not shown") << "よん" << "" << "12";
    QTest::newRow("point and minus typed") << "" << ".5-" << "-12.5";
}

void TestTNValEditKeys::inputMethodCommits()
{
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(QString, text);

    PreviewForm form;
    QVERIFY(form.start({}, 12));
    // A preedit with no attributes plus a commit string. Only the commit is typed after 12, so
    // "34" gives "1,234" and ".5-" gives "-12.5".
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(form.edit, &event);

    QCOMPARE(form.edit->text(), text);
    QCOMPARE(beeps, 0);
}

// Builds main around a QApplication, which the windows, focus and clipboard need.
QTEST_MAIN(TestTNValEditKeys)
#include "tst_tnvaledit_keys.moc"
