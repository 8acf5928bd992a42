#include "ActivationTracker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace voxtane {

ActivationTracker::ActivationTracker(QWidget& window, std::function<void(bool fromOwnWindow)> onActivate)
    : QObject(&window), window_(window), onActivate_(std::move(onActivate))
{
    qApp->installEventFilter(this);
}

bool ActivationTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WindowActivate)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // A window passes the event on to each of its controls; the window's own copy counts.
    if (!widget || !widget->isWindow())
        return false;
    // A window of the program that is gone (a closed message box) still counts as another.
    const bool fromOwnWindow = lastActive_ != widget;
    lastActive_ = widget;
    if (widget == &window_)
        onActivate_(fromOwnWindow);
    return false;
}

} // namespace voxtane
