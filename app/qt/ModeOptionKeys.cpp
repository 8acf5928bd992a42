#include "ModeOptionKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace voxtane {

ModeOptionKeys::ModeOptionKeys(QAbstractButton& option, std::function<void(bool forward)> move)
    : QObject(&option), move_(std::move(move))
{
    option.installEventFilter(this);
}

bool ModeOptionKeys::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // With Ctrl or Alt an arrow is some other command, not a move between the options.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        move_(true);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
        move_(false);
        return true;
    default:
        return false;
    }
}

} // namespace voxtane
