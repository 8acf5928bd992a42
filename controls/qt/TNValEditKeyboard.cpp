// The keyboard of TNValEdit: Qt key events mapped onto the key-down table and the
// character filter of the calculator-style entry. The edit itself never inserts or deletes
// a character; it only moves the caret for the navigation keys passed on to it.
#include "TNValEdit.h"

#include "Cp932.h"
#include "EventEdge.h"
#include "FailureTexts.h"
#include "PlatformServices.h"
#include "QtKeys.h"

#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPushButton>

#include <string>

namespace voxtane {
namespace {

// Keys not kept by the entry that QLineEdit may handle: they move the caret or the
// selection, or (Enter, Up, Down) are left by it for the window.
bool passedToEdit(Key key)
{
    return key == Key::Right || key == Key::End || key == Key::Return || key == Key::Up || key == Key::Down;
}

Qt::KeyboardModifiers chordModifiers(const QKeyEvent& event)
{
    return event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
}

bool isCtrlLetter(const QKeyEvent& event)
{
    const auto modifiers = chordModifiers(event);
    return (modifiers & Qt::ControlModifier) && !(modifiers & (Qt::AltModifier | Qt::MetaModifier))
        && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z;
}

// The characters a key types, as a window receives them: Ctrl with a letter types its
// control character (Ctrl+V is 22, whatever text the event carries); any other chord
// with Ctrl, Alt or Meta types nothing, and neither does Delete (Qt gives it DEL as text).
std::string typedBytes(const QKeyEvent& event)
{
    if (isCtrlLetter(event))
        return std::string(1, static_cast<char>(event.key() - Qt::Key_A + 1));
    if (event.key() == Qt::Key_Delete
        || chordModifiers(event) & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    return Utf8ToCp932LeavingOut(event.text().toStdString());
}

bool hasDefaultButton(const QWidget& window)
{
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisibleTo(&window))
            return true;
    }
    return false;
}

} // namespace

WindowKeys TNValEdit::WindowTakes() const
{
    return {hasDefaultButton(*window()), qobject_cast<const QDialog*>(window()) != nullptr};
}

bool TNValEdit::KeepsKey(const QKeyEvent& event) const
{
    return keyEntry.KeepsKey(KeyOf(event), WindowTakes());
}

bool TNValEdit::event(QEvent* event)
{
    // A kept key reaches keyPressEvent even where the window binds a shortcut to it.
    if (event->type() == QEvent::ShortcutOverride && KeepsKey(static_cast<QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void TNValEdit::keyPressEvent(QKeyEvent* event)
{
    AtEventEdge(FailureTexts::FieldStepFailed, [&] {
        const Key key = KeyOf(*event);
        if (keyEntry.OfferedToWindow(key, WindowTakes())) {
            event->ignore();
            return;
        }

        // The key-down first, then the characters the key types.
        if (keyEntry.KeyDown(key))
            event->accept();
        else if (RunEditCommand(*event))
            event->accept();
        else if (passedToEdit(key))
            QLineEdit::keyPressEvent(event);
        else
            event->ignore();

        const std::string typed = typedBytes(*event);
        for (const char key : typed)
            TypeCharacter(key);
        if (key == Key::None && !typed.empty())
            event->accept();
    });
}

// Edit commands on keys that type no character: Ctrl+Insert copies, Shift+Insert pastes,
// and so does whatever else the platform binds to copy, paste, cut or undo. Ctrl with a
// letter types a control character instead, and the keys the entry keeps (Shift+Delete,
// Alt+Backspace) never get here.
bool TNValEdit::RunEditCommand(const QKeyEvent& event)
{
    if (isCtrlLetter(event))
        return false;
    const auto modifiers = chordModifiers(event);
    const bool insertKey = event.key() == Qt::Key_Insert;
    const bool editable = !isReadOnly();
    if ((insertKey && modifiers == Qt::ControlModifier) || event.matches(QKeySequence::Copy)) {
        copy();
        return true;
    }
    if ((insertKey && modifiers == Qt::ShiftModifier) || event.matches(QKeySequence::Paste)) {
        if (editable)
            WMPaste();
        return true;
    }
    if (event.matches(QKeySequence::Cut)) {
        if (editable)
            WMCut();
        return true;
    }
    if (event.matches(QKeySequence::Undo)) {
        if (editable)
            WMUndo();
        return true;
    }
    return false;
}

void TNValEdit::TypeCharacter(char key)
{
    // What the filter leaves is a clipboard command for the edit.
    switch (FilterTypedCharacter(key)) {
    case NValKeyEntry::CtrlC:
        copy();
        break;
    case NValKeyEntry::CtrlV:
        WMPaste();
        break;
    case NValKeyEntry::CtrlX:
        WMCut();
        break;
    case NValKeyEntry::CtrlZ:
        WMUndo();
        break;
    default:
        break;
    }
}

void TNValEdit::inputMethodEvent(QInputMethodEvent* event)
{
    AtEventEdge(FailureTexts::FieldStepFailed, [&] {
        // A composition is never shown; committed text is typed like keys, byte by byte, so
        // a double-byte character changes nothing.
        for (const char key : Utf8ToCp932LeavingOut(event->commitString().toStdString()))
            TypeCharacter(key);
        event->accept();
    });
}

} // namespace voxtane
