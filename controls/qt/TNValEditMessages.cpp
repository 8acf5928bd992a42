// The window behaviour of TNValEdit apart from typing: focus, mouse, clipboard commands,
// the context menu and text written from outside. The edit never keeps free text: every
// route that changes the text ends in SetValue, so the edit shows its own rendering.
#include "TNValEdit.h"

#include "Cp932.h"
#include "EventEdge.h"
#include "FailureTexts.h"
#include "NValEditTexts.h"
#include "PlatformServices.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace voxtane {

void TNValEdit::ConnectTextSignals()
{
    // A drop would insert free text.
    setAcceptDrops(false);
    // textEdited comes just before textChanged, for edits only (not for setText or clear).
    connect(this, &QLineEdit::textEdited, this, [this] { userEdited_ = true; });
    connect(this, &QLineEdit::textChanged, this, &TNValEdit::TextChanged);
}

void TNValEdit::TextChanged()
{
    AtEventEdge(FailureTexts::FieldStepFailed, [&] {
        const bool edited = std::exchange(userEdited_, false);
        TextChangeReported();
        // Own writes, and the standard course of a command (its own step follows), stay as
        // they are. A text written from outside is parsed once the control has shown a value;
        // an edit by any other route (insert, del, input method, a key passed on) always is.
        if (writingOwnText_ || runningCommand_)
            return;
        if (edited)
            core.ReadEditText();
        else
            ReadOutsideText();
    });
}

void TNValEdit::ReadOutsideText()
{
    const QString outside = text();
    if (!core.ReadOutsideText())
        return;
    setCursorPosition(static_cast<int>(text().size()));
    // Qt tells assistive technology of the outside text only after the value is shown
    // here, so a screen reader would read out the outside text last; it hears the text
    // shown once more, after that.
    if (QAccessible::isActive() && text() != outside)
        QMetaObject::invokeMethod(this, [this, outside] {
            QAccessibleTextUpdateEvent update(this, 0, outside, text());
            QAccessible::updateAccessibility(&update);
        }, Qt::QueuedConnection);
}

void TNValEdit::setText(const QString& newText)
{
    const bool unchanged = newText == text();
    QLineEdit::setText(newText);
    if (unchanged)
        ReadOutsideText();
}

void TNValEdit::clear()
{
    if (text().isEmpty())
        ReadOutsideText();
    else
        QLineEdit::clear();
}

void TNValEdit::WMPaste()
{
    // The edit's own paste never runs: the whole value comes from the clipboard text.
    std::optional<std::string> cp932;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasText())
        cp932 = Utf8ToCp932(data->text().toStdString());
    core.Paste(cp932);
}

void TNValEdit::WMCut()
{
    runningCommand_ = true;
    cut();
    runningCommand_ = false;
    core.TextRemoved();
}

void TNValEdit::WMClear()
{
    runningCommand_ = true;
    // Only the selection: QLineEdit::del alone would take the character after the caret.
    if (hasSelectedText())
        del();
    runningCommand_ = false;
    core.TextRemoved();
}

void TNValEdit::WMUndo()
{
    runningCommand_ = true;
    undo();
    runningCommand_ = false;
    // With nothing to undo this re-reads the text, dropping digits it does not show.
    core.ReadEditText();
}

QVariant TNValEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // QLineEdit answers ImEnabled itself (WA_InputMethodEnabled is not consulted), so
    // this is where the input method is kept closed.
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void TNValEdit::focusInEvent(QFocusEvent* event)
{
    AtEventEdge(FailureTexts::FieldStepFailed, [&] {
        // Our own context menu takes the focus while it is open; the edit never lost it.
        if (event->reason() == Qt::PopupFocusReason) {
            QLineEdit::focusInEvent(event);
            return;
        }
        // Qt delivers the focus before the mouse press, so the reason stands in for the
        // activation by mouse that comes ahead of the focus.
        if (event->reason() == Qt::MouseFocusReason)
            core.MouseActivate();
        const bool hadSelection = hasSelectedText();
        const int caret = cursorPosition();
        QLineEdit::focusInEvent(event);

        // The input method needs no closing here: inputMethodQuery keeps it closed throughout.
        if (!core.FocusIn() && !hadSelection && hasSelectedText())
            setCursorPosition(caret); // QLineEdit selects all on Tab by itself
    });
}

void TNValEdit::focusOutEvent(QFocusEvent* event)
{
    AtEventEdge(FailureTexts::FieldStepFailed, [&] {
        QLineEdit::focusOutEvent(event);
        if (event->reason() == Qt::PopupFocusReason)
            return;
        core.FocusOut();
    });
}

void TNValEdit::mousePressEvent(QMouseEvent* event)
{
    AtEventEdge(FailureTexts::FieldStepFailed, [&] {
        // A press on a control that already has the focus: no focus event follows.
        core.MouseActivate();
        QLineEdit::mousePressEvent(event);
    });
}

void TNValEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    AtEventEdge(FailureTexts::FieldStepFailed, [&] {
        QLineEdit::mouseDoubleClickEvent(event);
        core.DoubleClick();
    });
}

void TNValEdit::mouseReleaseEvent(QMouseEvent* event)
{
    AtEventEdge(FailureTexts::FieldStepFailed, [&] {
        // A middle release would insert the X11 selection as free text; it is dropped.
        if (event->button() != Qt::MiddleButton)
            QLineEdit::mouseReleaseEvent(event);
        core.MouseButtonUp();
    });
}

QMenu* TNValEdit::createContextMenu()
{
    auto* menu = new QMenu(this);
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    const bool clipboardHasText = clipboard && clipboard->hasText();

    auto add = [&](const QString& caption, bool enabled, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this,
                [this, handler] { AtEventEdge(FailureTexts::FieldStepFailed, [&] { std::invoke(handler, this); }); });
    };
    add(QString::fromUtf8(NValEditTexts::MenuUndo), editable && isUndoAvailable(), &TNValEdit::WMUndo);
    menu->addSeparator();
    add(QString::fromUtf8(NValEditTexts::MenuCut), editable && selected, &TNValEdit::WMCut);
    add(QString::fromUtf8(NValEditTexts::MenuCopy), selected, &QLineEdit::copy);
    add(QString::fromUtf8(NValEditTexts::MenuPaste), editable && clipboardHasText, &TNValEdit::WMPaste);
    add(QString::fromUtf8(NValEditTexts::MenuDelete), editable && selected, &TNValEdit::WMClear);
    menu->addSeparator();
    const bool allSelected = SelStart() == 0 && SelLength() == text().size();
    add(QString::fromUtf8(NValEditTexts::MenuSelectAll), !text().isEmpty() && !allSelected, &QLineEdit::selectAll);
    return menu;
}

void TNValEdit::contextMenuEvent(QContextMenuEvent* event)
{
    AtEventEdge(FailureTexts::FieldStepFailed, [&] {
        QMenu* menu = createContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    });
}

} // namespace voxtane
