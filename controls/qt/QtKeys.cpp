/*
 * Maps the Qt key codes the numeric edit acts on to toolkit-free Key values, with the main Return
 * and the keypad Enter both giving Key::Return. Every other key gives Key::None, and modifiers are
 * never read.
 */
#include "QtKeys.h"

#include <QKeyEvent>

namespace voxtane {

Key KeyOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return Key::Back;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Return;
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_End:
        return Key::End;
    case Qt::Key_Home:
        return Key::Home;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_Insert:
        return Key::Insert;
    case Qt::Key_Delete:
        return Key::Delete;
    default:
        return Key::None;
    }
}

} // namespace voxtane
