/*
 * Drives a TNValEdit through Qt test slots, each of which builds a fresh Form, gives the edit a
 * starting value with SetValue and pushes it down one route: the WM commands, setText or insert,
 * typed keys, mouse presses, focus changes or the context menu. Each slot then compares Value(),
 * text(), the selection and the clipboard. Data-driven slots pair a _data method, which adds named
 * rows, with a body that fetches the same columns under the same names and types. The clipboard is
 * shared by the whole process, so every slot that reads it writes or clears it first. Slots that
 * need real focus or text layout call Form::show and fail if the window never becomes active.
 */
#include "NValEditTexts.h"
#include "PlatformServices.h"
#include "TNValEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodQueryEvent>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include <functional>
#include <memory>

using namespace voxtane;

using EditRoute = std::function<void(TNValEdit&)>;
// Lets QTest columns hold an EditRoute lambda. Without it, addColumn<EditRoute> and QFETCH of that
// type would not compile.
Q_DECLARE_METATYPE(EditRoute)

namespace {

// A window with the numeric edit and a plain edit to move the focus to.
struct Form {
    // Declared before the two pointers, so it exists when their initializers pass &window as the
    // parent. The window deletes both children when the Form goes away.
    QWidget window;
    TNValEdit* edit = new TNValEdit(&window);
    QLineEdit* other = new QLineEdit(&window);

    Form()
    {
        window.resize(200, 80);
        edit->setGeometry(10, 10, 160, 24);
        other->setGeometry(10, 44, 160, 24);
    }

    // Returns false if the window is not active within QTest's default wait. Callers wrap it in
    // QVERIFY because focus and mouse slots depend on an active window.
    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

void setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// With empty text, hasSelectedText is false, so an empty edit never counts as all selected.
bool allSelected(const TNValEdit& edit)
{
    return edit.hasSelectedText() && edit.selectedText() == edit.text();
}

// For "1,234", this holds only with no selection and the caret at 5.
bool caretAtEndAlone(const TNValEdit& edit)
{
    return !edit.hasSelectedText() && edit.cursorPosition() == edit.text().size();
}

// An x inside the edit where a press puts the caret before character `position`.
int xAt(TNValEdit& edit, int position)
{
    edit.repaint(); // the horizontal offset of the text is laid out when it is painted
    // Scans every x on the middle row from the left and returns the first one that maps to
    // `position`. It returns -1 when none does, which callers check before using the point.
    const int y = edit.height() / 2;
    for (int x = 0; x < edit.width(); ++x)
        if (edit.cursorPositionAt(QPoint(x, y)) == position)
            return x;
    return -1;
}

// Matches the full caption, including the '&' accelerator marker. Returns nullptr when no action
// has that text.
QAction* findAction(QMenu& menu, const QString& caption)
{
    for (QAction* action : menu.actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

// These must equal QAction::text exactly. menuEnabledStates reads the letter after '&' in each
// enabled action.
const QString UndoCaption = QStringLiteral("元に戻す(&U)");
const QString CutCaption = QStringLiteral("切り取り(&T)");
const QString CopyCaption = QStringLiteral("コピー(&C)");
const QString PasteCaption = QStringLiteral("貼り付け(&P)");
const QString DeleteCaption = QStringLiteral("削除(&D)");

} // namespace

// The window behaviour of the numeric edit: clipboard commands, undo, text written from
// outside, the change notice, focus, mouse and the context menu. Every route ends in a value.
class TestTNValEditMessages : public QObject {
    Q_OBJECT

private slots:
    // QTest calls each _data slot before the slot of the same name and runs that slot once per
    // row.
    void pasteReplacesTheWholeValue_data();
    void pasteReplacesTheWholeValue();
    void pasteWithoutTextGivesZero_data();
    void pasteWithoutTextGivesZero();
    void pasteConflictAtDesignTimeIsReported();
    void cutAndClearLeaveZero_data();
    void cutAndClearLeaveZero();
    void undoWithNothingToUndoReadsTheShownNumber();
    void undoBringsBackWhatACutTook();

    void textFromOutsideIsParsed_data();
    void textFromOutsideIsParsed();
    void unchangedTextFromOutsideIsReadAgain_data();
    void unchangedTextFromOutsideIsReadAgain();
    void valueChangedFollowsTheValueAndTheShownNumber();
    void otherEditRoutesEndInAValue_data();
    void otherEditRoutesEndInAValue();
    void editsBeforeTheFirstShowEndInAValue();
    void ownWritesNeverReachTheParser();
    void changeMarksModifiedExceptWhileReading_data();
    void changeMarksModifiedExceptWhileReading();

    void focusInSavesAndMaySelectAll_data();
    void focusInSavesAndMaySelectAll();
    void focusOutRendersAfresh();
    void focusToTheOwnMenuKeepsTheSelection();

    void leftButtonLeavesTheCaretAtTheEnd_data();
    void leftButtonLeavesTheCaretAtTheEnd();
    void doubleClickKeepsTheWordSelection();
    void otherButtonsFollowTheSameRule_data();
    void otherButtonsFollowTheSameRule();

    void menuActionsReachTheCommands_data();
    void menuActionsReachTheCommands();
    void menuUndoReachesTheUndoCommand();
    void menuEnabledStates_data();
    void menuEnabledStates();
    void rightClickShowsTheOwnMenu();
};

void TestTNValEditMessages::pasteReplacesTheWholeValue_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    // Pasting replaces the whole value rather than inserting at the caret. With 56 and the caret
    // at 1, pasting "1,234" gives 1234, not a digit string spliced into "56".
    QTest::newRow("grouped number") << "1,234" << 1234.0 << "1,234";
    QTest::newRow("ungrouped number is rendered") << "1234567" << 1234567.0 << "1,234,567";
    QTest::newRow("full-width digits") << QStringLiteral("１２３４") << 1234.0 << "1,234";
    QTest::newRow("yen sign in front") << QStringLiteral("¥500") << 500.0 << "500";
    // A line break, letters or a character outside the code page make the whole paste unreadable.
    // The value then drops to 0 with empty text instead of staying 56.
    QTest::newRow("number with its line break") << "12\n" << 0.0 << "";
    QTest::newRow("number with CR LF") << "12\r\n" << 0.0 << "";
    QTest::newRow("letters") << "abc" << 0.0 << "";
    QTest::newRow("emoji outside the code page") << QStringLiteral("12\U0001F600") << 0.0 << "";
}

void TestTNValEditMessages::pasteReplacesTheWholeValue()
{
    QFETCH(QString, clipboard);
    QFETCH(double, value);
    QFETCH(QString, shown);

    Form form;
    form.edit->SetValue(56);
    // The caret is set inside the text so that a plain insert would splice. The expected rows show
    // the value being replaced instead.
    form.edit->setCursorPosition(1);
    setClipboardText(clipboard);
    form.edit->WMPaste();
    // Value() is a long double, as the 0.0L comparisons elsewhere show. It is narrowed here to
    // match the double column.
    QCOMPARE(double(form.edit->Value()), value);
    QCOMPARE(form.edit->text(), shown);
    QVERIFY(caretAtEndAlone(*form.edit));
}

void TestTNValEditMessages::pasteWithoutTextGivesZero_data()
{
    QTest::addColumn<bool>("picture");
    QTest::newRow("empty clipboard") << false;
    QTest::newRow("picture") << true;
}

void TestTNValEditMessages::pasteWithoutTextGivesZero()
{
    QFETCH(bool, picture);
    Form form;
    form.edit->SetValue(56);
    if (picture) {
        // setMimeData hands this object to the clipboard. Data holding only an image has no text,
        // so it must act like an empty clipboard.
        auto* data = new QMimeData;
        data->setImageData(QImage(4, 4, QImage::Format_RGB32));
        QGuiApplication::clipboard()->setMimeData(data);
    } else {
        QGuiApplication::clipboard()->clear();
    }
    form.edit->WMPaste();
    QCOMPARE(form.edit->Value(), 0.0L);
    QCOMPARE(form.edit->text(), QString());
}

void TestTNValEditMessages::pasteConflictAtDesignTimeIsReported()
{
    QStringList messages;
    const auto previous = SetShowMessageHandler([&](const QString& m) { messages << m; });
    Form form;
    form.edit->SetValue(56);
    // With negatives refused while designing, pasting "-5" is expected to raise exactly one
    // message and leave 56 and its text untouched.
    form.edit->SetPrmtNegative(false);
    form.edit->SetDesigning(true);
    setClipboardText("-5");
    form.edit->WMPaste();
    SetShowMessageHandler(previous);

    QCOMPARE(messages, QStringList{QString::fromUtf8(NValEditTexts::PrmtNegativeConflict)});
    QCOMPARE(form.edit->Value(), 56.0L);
    QCOMPARE(form.edit->text(), QString("56"));
}

void TestTNValEditMessages::cutAndClearLeaveZero_data()
{
    QTest::addColumn<bool>("cut");
    QTest::addColumn<int>("selectionStart"); // -1: nothing selected, caret at the start
    QTest::addColumn<QString>("clipboardAfter");

    // Only a cut with a selection writes the clipboard. Selecting index 2, length 1, of "1,234"
    // puts "2" there. A cut with nothing selected, and every clear, leaves the "before" sentinel.
    // Every row ends at 0 with empty text.
    QTest::newRow("cut one digit") << true << 2 << "2";
    QTest::newRow("cut with nothing selected") << true << -1 << "before";
    QTest::newRow("clear one digit") << false << 2 << "before";
    QTest::newRow("clear with nothing selected") << false << -1 << "before";
}

void TestTNValEditMessages::cutAndClearLeaveZero()
{
    QFETCH(bool, cut);
    QFETCH(int, selectionStart);
    QFETCH(QString, clipboardAfter);

    Form form;
    form.edit->SetValue(1234);
    if (selectionStart >= 0)
        form.edit->setSelection(selectionStart, 1);
    else
        form.edit->setCursorPosition(0);
    // Sentinel that shows whether the command wrote the clipboard at all.
    setClipboardText("before");
    if (cut)
        form.edit->WMCut();
    else
        form.edit->WMClear();
    QCOMPARE(form.edit->Value(), 0.0L);
    QCOMPARE(form.edit->text(), QString());
    QCOMPARE(clipboardText(), clipboardAfter);
}

void TestTNValEditMessages::undoWithNothingToUndoReadsTheShownNumber()
{
    Form form;
    // With two digits and no decimals, 8.7 is shown rounded to "9" while Value keeps 8.7. An undo
    // with nothing to undo then reads "9" back, giving 9.
    form.edit->SetMaxDigits(2);
    form.edit->SetFixDecimal(0);
    form.edit->SetValue(8.7L);
    QCOMPARE(form.edit->text(), QString("9"));
    QCOMPARE(form.edit->Value(), 8.7L);
    form.edit->WMUndo();
    QCOMPARE(form.edit->Value(), 9.0L);
    QCOMPARE(form.edit->text(), QString("9"));
}

void TestTNValEditMessages::undoBringsBackWhatACutTook()
{
    // Cutting the whole text leaves the empty text that value 0 shows, so nothing is
    // written afterwards and the edit's undo still holds the cut.
    Form form;
    // A single digit, so selectAll plus a cut takes the whole text, and the undo must restore both
    // "5" and the value.
    form.edit->SetValue(5);
    form.edit->selectAll();
    form.edit->WMCut();
    QCOMPARE(form.edit->Value(), 0.0L);
    form.edit->WMUndo();
    QCOMPARE(form.edit->Value(), 5.0L);
    QCOMPARE(form.edit->text(), QString("5"));
    QVERIFY(caretAtEndAlone(*form.edit));
}

void TestTNValEditMessages::textFromOutsideIsParsed_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    // Text written from outside is parsed and then rendered again. 1234567 gains separators, the
    // trailing point of "12." goes, and empty text or letters leave 0 with empty text.
    QTest::newRow("grouped number") << "3,000" << 3000.0 << "3,000";
    QTest::newRow("ungrouped number is rendered") << "1234567" << 1234567.0 << "1,234,567";
    QTest::newRow("pending point is dropped") << "12." << 12.0 << "12";
    QTest::newRow("empty text") << "" << 0.0 << "";
    QTest::newRow("letters") << "abc" << 0.0 << "";
}

void TestTNValEditMessages::textFromOutsideIsParsed()
{
    QFETCH(QString, written);
    QFETCH(double, value);
    QFETCH(QString, shown);

    Form form;
    form.edit->SetValue(56);
    // The caret starts at 0, so caretAtEndAlone proves the write moved it to the end.
    form.edit->setCursorPosition(0);
    form.edit->setText(written);
    QCOMPARE(double(form.edit->Value()), value);
    QCOMPARE(form.edit->text(), shown);
    QVERIFY(caretAtEndAlone(*form.edit));
}

void TestTNValEditMessages::unchangedTextFromOutsideIsReadAgain_data()
{
    QTest::addColumn<int>("fixDecimal");
    QTest::addColumn<double>("start");
    QTest::addColumn<EditRoute>("route");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    // Each route writes the text already on show, yet the value must still be read from it. For
    // example, 8.7 showing "9" becomes 9. With two decimals, clearing 0.004 or writing empty text
    // over it leaves 0.
    const EditRoute writeNine = [](TNValEdit& e) { e.setText("9"); };
    const EditRoute clear = [](TNValEdit& e) { e.clear(); };
    const EditRoute writeEmpty = [](TNValEdit& e) { e.setText(QString()); };
    QTest::newRow("9 written over 9 shown for 8.7") << 0 << 8.7 << writeNine << 9.0 << "9";
    QTest::newRow("an empty field holding 0.004 cleared") << 2 << 0.004 << clear << 0.0 << "";
    QTest::newRow("an empty text written over it") << 2 << 0.004 << writeEmpty << 0.0 << "";
}

void TestTNValEditMessages::unchangedTextFromOutsideIsReadAgain()
{
    QFETCH(int, fixDecimal);
    QFETCH(double, start);
    QFETCH(EditRoute, route);
    QFETCH(double, value);
    QFETCH(QString, shown);

    Form form;
    form.edit->SetFixDecimal(fixDecimal);
    form.edit->SetValue(start);
    // Confirms SetValue kept the unrounded start before the route runs, so the later comparison
    // shows the re-read.
    QCOMPARE(double(form.edit->Value()), start);
    form.edit->setCursorPosition(0);
    route(*form.edit);
    QCOMPARE(double(form.edit->Value()), value);
    QCOMPARE(form.edit->text(), shown);
    QVERIFY(caretAtEndAlone(*form.edit));
}

void TestTNValEditMessages::valueChangedFollowsTheValueAndTheShownNumber()
{
    Form form;
    form.edit->SetMaxDigits(2);
    form.edit->SetFixDecimal(0);
    QSignalSpy valueChanged(form.edit, &TNValEdit::ValueChanged);
    QSignalSpy change(form.edit, &TNValEdit::Change);

    // Two digits and no decimals: 8.7 is shown as "9", and ShownValue reports the 9 on display,
    // not the stored 8.7.
    form.edit->SetValue(8.7L);
    QCOMPARE(valueChanged.count(), 1);
    QCOMPARE(form.edit->ShownValue(), 9.0L);
    // A new value that leaves the text as it was.
    form.edit->SetValue(9.2L);
    QCOMPARE(valueChanged.count(), 2);
    // 9.2 also rounds to "9", so the text stays the same and Change stays at the single notice
    // from the first SetValue.
    QCOMPARE(change.count(), 1);
    // The same value again changes nothing.
    form.edit->SetValue(9.2L);
    QCOMPARE(valueChanged.count(), 2);
    // A typed digit over the selection: the entry is cleared, then takes the digit.
    form.edit->selectAll();
    QTest::keyClick(form.edit, Qt::Key_4);
    // Two notices from the SetValue calls, one for clearing to 0 and one for taking 4, make four.
    QCOMPARE(valueChanged.count(), 4);
    QCOMPARE(form.edit->Value(), 4.0L);
}

void TestTNValEditMessages::otherEditRoutesEndInAValue_data()
{
    QTest::addColumn<EditRoute>("route");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    // Starting from 123 with the caret at the end: inserting "7" gives 1237, and deleting at 0
    // removes the "1" to give 23. The edit's own paste inserts at the caret, so "5" gives 1235,
    // unlike WMPaste, which replaces the whole value.
    QTest::newRow("clear") << EditRoute([](TNValEdit& e) { e.clear(); }) << 0.0 << "";
    QTest::newRow("insert a digit at the end")
        << EditRoute([](TNValEdit& e) { e.insert("7"); }) << 1237.0 << "1,237";
    QTest::newRow("insert a letter") << EditRoute([](TNValEdit& e) { e.insert("x"); }) << 0.0 << "";
    QTest::newRow("delete the first digit")
        << EditRoute([](TNValEdit& e) { e.setCursorPosition(0); e.del(); }) << 23.0 << "23";
    QTest::newRow("the edit's own paste")
        << EditRoute([](TNValEdit& e) { setClipboardText("5"); e.paste(); }) << 1235.0 << "1,235";
}

void TestTNValEditMessages::otherEditRoutesEndInAValue()
{
    QFETCH(EditRoute, route);
    QFETCH(double, value);
    QFETCH(QString, shown);

    Form form;
    form.edit->SetValue(123);
    route(*form.edit);
    QCOMPARE(double(form.edit->Value()), value);
    QCOMPARE(form.edit->text(), shown);
}

void TestTNValEditMessages::editsBeforeTheFirstShowEndInAValue()
{
    // A text set from outside waits for the first show; an edit does not.
    Form form;
    // "5x" is not a number, so even before any show the edit ends at 0 with empty text.
    form.edit->insert("5x");
    QCOMPARE(form.edit->Value(), 0.0L);
    QCOMPARE(form.edit->text(), QString());
}

void TestTNValEditMessages::ownWritesNeverReachTheParser()
{
    Form form;
    form.edit->SetMaxDigits(2);
    form.edit->SetFixDecimal(0);
    // Rendering "9" for 8.7 is the edit's own write. Had it been parsed back, Value would read 9
    // instead of 8.7.
    form.edit->SetValue(8.7L);
    QCOMPARE(form.edit->text(), QString("9"));
    QCOMPARE(form.edit->Value(), 8.7L);

    // A typed point with no decimal yet: parsing "12." would drop the pending point.
    Form typing;
    typing.edit->SetValue(12);
    QTest::keyClick(typing.edit, Qt::Key_Period, Qt::NoModifier);
    QCOMPARE(typing.edit->text(), QString("12."));
    // The pending point is kept in the fields, not in the value, which stays 12.
    QVERIFY(typing.edit->Fields().PointEntered);
}

void TestTNValEditMessages::changeMarksModifiedExceptWhileReading_data()
{
    QTest::addColumn<bool>("reading");
    QTest::addColumn<bool>("ownWrite");
    QTest::addColumn<int>("changes");

    // Only a write while reading is silent: no Change and no modified mark. Both an outside
    // setText and an own SetValue notify once. Every row still ends at 5.
    QTest::newRow("text written from outside") << false << false << 1;
    QTest::newRow("own write") << false << true << 1;
    QTest::newRow("text written while reading") << true << false << 0;
}

void TestTNValEditMessages::changeMarksModifiedExceptWhileReading()
{
    QFETCH(bool, reading);
    QFETCH(bool, ownWrite);
    QFETCH(int, changes);

    Form form;
    form.edit->SetValue(1);
    // Clears the mark left by the first SetValue, so isModified reflects only the write under
    // test.
    form.edit->setModified(false);
    QSignalSpy change(form.edit, &TNValEdit::Change);
    form.edit->SetReading(reading);
    if (ownWrite)
        form.edit->SetValue(5);
    else
        form.edit->setText("5");
    // Reading is switched off again before the checks, so later writes in the test are not
    // silenced.
    form.edit->SetReading(false);

    QCOMPARE(change.count(), changes);
    QCOMPARE(form.edit->isModified(), changes > 0);
    QCOMPARE(form.edit->Value(), 5.0L);
}

void TestTNValEditMessages::focusInSavesAndMaySelectAll_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("autoSelect");
    QTest::addColumn<bool>("selectsAll");

    // Arrivals by keyboard, by program or by window activation select all when AutoSelect is on. A
    // mouse arrival never does and leaves the caret at the end.
    QTest::newRow("tab") << int(Qt::TabFocusReason) << true << true;
    QTest::newRow("backtab") << int(Qt::BacktabFocusReason) << true << true;
    QTest::newRow("set by the program") << int(Qt::OtherFocusReason) << true << true;
    QTest::newRow("window activated") << int(Qt::ActiveWindowFocusReason) << true << true;
    QTest::newRow("tab without AutoSelect") << int(Qt::TabFocusReason) << false << false;
    QTest::newRow("click") << int(Qt::MouseFocusReason) << true << false;
}

void TestTNValEditMessages::focusInSavesAndMaySelectAll()
{
    QFETCH(int, reason);
    QFETCH(bool, autoSelect);
    QFETCH(bool, selectsAll);

    Form form;
    QVERIFY(form.show());
    // The other edit takes the focus first, so the setFocus below is a real arrival that delivers
    // a FocusIn to the edit.
    form.other->setFocus();
    form.edit->SetAutoSelect(autoSelect);
    form.edit->SetValue(1234);
    const NValEditFields& f = form.edit->Fields();
    QCOMPARE(f.SavedValue, 0.0L); // saved when the focus last came or went, before 1234

    form.edit->setFocus(Qt::FocusReason(reason));
    QVERIFY(form.edit->hasFocus());
    QCOMPARE(allSelected(*form.edit), selectsAll);
    if (!selectsAll)
        QVERIFY(caretAtEndAlone(*form.edit));
    // The focus arrival saved the value that was current then, 1234.
    QCOMPARE(f.SavedValue, 1234.0L);
    // A mouse press counted for that arrival only: the next one by keyboard selects.
    form.other->setFocus(Qt::TabFocusReason);
    form.edit->setFocus(Qt::TabFocusReason);
    // This second arrival is by Tab, so it selects all exactly when AutoSelect is on, even in the
    // click row.
    QCOMPARE(allSelected(*form.edit), autoSelect);

    // Asks the focused object whether input methods are enabled. The edit is expected to refuse
    // them while it has the focus.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
    QVERIFY(!query.value(Qt::ImEnabled).toBool());
}

void TestTNValEditMessages::focusOutRendersAfresh()
{
    Form form;
    QVERIFY(form.show());
    form.edit->setFocus(Qt::TabFocusReason);
    const NValEditFields& f = form.edit->Fields();
    form.edit->SetValue(12);
    // A click on the focused edit, then a point typed with no decimal yet.
    QTest::mouseClick(form.edit, Qt::LeftButton, {}, QPoint(form.edit->width() / 2, form.edit->height() / 2));
    QTest::keyClick(form.edit, Qt::Key_Period, Qt::NoModifier);
    QCOMPARE(form.edit->text(), QString("12."));

    // Leaving the edit renders it afresh. "12." loses its pending point, PointEntered is cleared
    // and the value 12 is saved.
    form.other->setFocus(Qt::TabFocusReason);
    QCOMPARE(form.edit->text(), QString("12"));
    QVERIFY(!f.PointEntered);
    QCOMPARE(f.SavedValue, 12.0L);
    // The click is forgotten with the focus: coming back by keyboard selects all.
    form.edit->setFocus(Qt::TabFocusReason);
    QVERIFY(allSelected(*form.edit));
}

void TestTNValEditMessages::focusToTheOwnMenuKeepsTheSelection()
{
    Form form;
    QVERIFY(form.show());
    form.edit->setFocus(Qt::TabFocusReason);
    form.edit->SetValue(1234);
    form.edit->setSelection(2, 1);
    // The value the focus saved when it came, before 1234.
    QCOMPARE(form.edit->Fields().SavedValue, 0.0L);

    // These focus events are sent straight to the edit with the popup reason, as when its own menu
    // takes and returns the focus. The partial selection "2" of "1,234" must survive, and
    // SavedValue must not be taken again.
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(form.edit, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(form.edit, &in);
    QCOMPARE(form.edit->selectedText(), QString("2"));
    QCOMPARE(form.edit->Fields().SavedValue, 0.0L);
}

void TestTNValEditMessages::leftButtonLeavesTheCaretAtTheEnd_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to"); // -1: the end of the text
    QTest::addColumn<bool>("selectsAll");

    // Positions are character indexes into "1,234,567", and -1 stands for its length, 9. Only a
    // drag that covers the whole text, in either direction, keeps a selection. Every other press
    // and release leaves the caret alone at the end.
    QTest::newRow("click at the start") << 0 << 0 << false;
    QTest::newRow("click in the middle") << 4 << 4 << false;
    QTest::newRow("drag over part") << 0 << 4 << false;
    QTest::newRow("drag over the whole text") << 0 << -1 << true;
    QTest::newRow("drag from the end to the start") << -1 << 0 << true;
}

void TestTNValEditMessages::leftButtonLeavesTheCaretAtTheEnd()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, selectsAll);

    Form form;
    QVERIFY(form.show());
    form.other->setFocus();
    form.edit->SetValue(1234567);
    const int length = int(form.edit->text().size());
    const int y = form.edit->height() / 2;
    const QPoint start(xAt(*form.edit, from < 0 ? length : from), y);
    const QPoint end(xAt(*form.edit, to < 0 ? length : to), y);
    QVERIFY(start.x() >= 0 && end.x() >= 0);

    QTest::mousePress(form.edit, Qt::LeftButton, {}, start);
    QVERIFY(form.edit->hasFocus());
    // A move is sent only for drags, so a click is a pure press and release at one point.
    if (end != start)
        QTest::mouseMove(form.edit, end);
    QTest::mouseRelease(form.edit, Qt::LeftButton, {}, end);

    if (selectsAll)
        QVERIFY(allSelected(*form.edit));
    else
        QVERIFY(caretAtEndAlone(*form.edit));
    QCOMPARE(form.edit->Value(), 1234567.0L);
}

void TestTNValEditMessages::doubleClickKeepsTheWordSelection()
{
    Form form;
    QVERIFY(form.show());
    form.edit->SetValue(1234567);
    const QPoint middle(xAt(*form.edit, 4), form.edit->height() / 2);
    // QTest sends the double-click event alone; a real one sits between press and release.
    QTest::mouseClick(form.edit, Qt::LeftButton, {}, middle);
    QTest::mouseDClick(form.edit, Qt::LeftButton, {}, middle);
    QTest::mouseRelease(form.edit, Qt::LeftButton, {}, middle);
    QVERIFY(form.edit->hasSelectedText());
    // The double click selects a word of "1,234,567" but not the whole text, and the edit keeps
    // that word selection.
    QVERIFY(!allSelected(*form.edit));

    // The next click is an ordinary one again (away from the word: no triple click).
    QTest::mouseClick(form.edit, Qt::LeftButton, {}, QPoint(xAt(*form.edit, 0), middle.y()));
    QVERIFY(caretAtEndAlone(*form.edit));
}

void TestTNValEditMessages::otherButtonsFollowTheSameRule_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("allSelectedBefore");
    QTest::addColumn<bool>("selectsAll");

    // A right or middle press follows the left button's rule: a full selection stays, and a
    // partial one gives way to the caret at the end.
    QTest::newRow("right with all selected") << int(Qt::RightButton) << true << true;
    QTest::newRow("right with part selected") << int(Qt::RightButton) << false << false;
    QTest::newRow("middle with part selected") << int(Qt::MiddleButton) << false << false;
}

void TestTNValEditMessages::otherButtonsFollowTheSameRule()
{
    QFETCH(int, button);
    QFETCH(bool, allSelectedBefore);
    QFETCH(bool, selectsAll);

    Form form;
    QVERIFY(form.show());
    // Stops a right press from opening the menu, so only the selection rule is tested.
    form.edit->setContextMenuPolicy(Qt::PreventContextMenu);
    form.edit->setFocus();
    form.edit->SetValue(1234567);
    if (allSelectedBefore)
        form.edit->selectAll();
    else
        form.edit->setSelection(0, 3);
    // Where the platform has a selection clipboard, a middle click would paste it.
    if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText("9", QClipboard::Selection);

    // y = 12 is the middle of the 24-pixel-high edit. x is the point before the fifth character.
    QTest::mouseClick(form.edit, Qt::MouseButton(button), {}, QPoint(xAt(*form.edit, 4), 12));
    if (selectsAll)
        QVERIFY(allSelected(*form.edit));
    else
        QVERIFY(caretAtEndAlone(*form.edit));
    // The value and text are unchanged, so a middle click did not paste the "9" put on the
    // selection clipboard.
    QCOMPARE(form.edit->Value(), 1234567.0L);
    QCOMPARE(form.edit->text(), QString("1,234,567"));
}

void TestTNValEditMessages::menuActionsReachTheCommands_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("clipboardAfter");

    // With "56" all selected and "1,234" on the clipboard: paste gives 1234 and leaves the
    // clipboard as it was. Cut gives 0 and puts "56" there. Delete gives 0 without touching it.
    // Copy keeps 56 and copies "56".
    QTest::newRow("paste") << PasteCaption << 1234.0 << "1,234";
    QTest::newRow("cut") << CutCaption << 0.0 << "56";
    QTest::newRow("delete") << DeleteCaption << 0.0 << "1,234";
    QTest::newRow("copy") << CopyCaption << 56.0 << "56";
}

void TestTNValEditMessages::menuActionsReachTheCommands()
{
    QFETCH(QString, caption);
    QFETCH(double, value);
    QFETCH(QString, clipboardAfter);

    Form form;
    form.edit->SetValue(56);
    form.edit->selectAll();
    setClipboardText("1,234");
    // The unique_ptr deletes the menu, which the caller receives and is never shown.
    std::unique_ptr<QMenu> menu(form.edit->createContextMenu());
    QAction* action = findAction(*menu, caption);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    action->trigger();
    QCOMPARE(double(form.edit->Value()), value);
    QCOMPARE(clipboardText(), clipboardAfter);
}

void TestTNValEditMessages::menuUndoReachesTheUndoCommand()
{
    Form form;
    form.edit->SetValue(5);
    form.edit->selectAll();
    form.edit->WMCut();
    std::unique_ptr<QMenu> menu(form.edit->createContextMenu());
    // Undo must be enabled after cutting the whole text, and triggering it must bring back 5.
    QAction* undo = findAction(*menu, UndoCaption);
    QVERIFY(undo && undo->isEnabled());
    undo->trigger();
    QCOMPARE(form.edit->Value(), 5.0L);
}

void TestTNValEditMessages::menuEnabledStates_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("selection");
    QTest::addColumn<bool>("clipboardHasText");
    QTest::addColumn<QString>("enabled"); // the accelerators of the enabled actions

    // Letters follow the caption constants: T cut, C copy, P paste, D delete. A read-only edit
    // enables only copy. With nothing selected and an empty clipboard, only the action whose
    // accelerator is A is enabled.
    QTest::newRow("editable, all selected") << false << true << true << "TCPD";
    QTest::newRow("read-only, all selected") << true << true << true << "C";
    QTest::newRow("editable, nothing selected, no text to paste") << false << false << false << "A";
}

void TestTNValEditMessages::menuEnabledStates()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, selection);
    QFETCH(bool, clipboardHasText);
    QFETCH(QString, enabled);

    Form form;
    form.edit->SetValue(56);
    form.edit->setReadOnly(readOnly);
    if (selection)
        form.edit->selectAll();
    if (clipboardHasText)
        setClipboardText("7");
    else
        QGuiApplication::clipboard()->clear();

    std::unique_ptr<QMenu> menu(form.edit->createContextMenu());
    QString actual;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled())
            actual += action->text().at(action->text().indexOf('&') + 1);
    QCOMPARE(actual, enabled);
}

void TestTNValEditMessages::rightClickShowsTheOwnMenu()
{
    Form form;
    QVERIFY(form.show());
    form.edit->setFocus(Qt::TabFocusReason);
    form.edit->SetValue(56);
    form.edit->selectAll();

    // A mouse-reason context-menu event at (5, 5), sent straight to the edit, which opens its own
    // menu as the active popup.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            form.edit->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(form.edit, &event);
    // qobject_cast yields null when no popup is open or the popup is not a QMenu. The QVERIFY
    // below then fails.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* erase = findAction(*menu, DeleteCaption);
    QVERIFY(erase && erase->isEnabled()); // the selection survived the menu taking the focus
    erase->trigger();
    // Triggering an action does not close the popup, so the test closes it before checking the
    // value.
    menu->close();
    QCOMPARE(form.edit->Value(), 0.0L);
    QCOMPARE(form.edit->text(), QString());
}

// Builds the QApplication that the widgets, the clipboard and the focus handling need, then runs
// every private slot in declaration order.
QTEST_MAIN(TestTNValEditMessages)
#include "tst_tnvaledit_messages.moc"
