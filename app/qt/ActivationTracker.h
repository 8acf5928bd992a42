#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace voxtane {

// Tells each time a window is activated whether it takes over from another window of the
// same program (a message box, say, or none yet): coming back from another program, the
// program's last active window was this one all along, since only the program's own
// windows are seen here.
class ActivationTracker : public QObject {
    Q_OBJECT

public:
    ActivationTracker(QWidget& window, std::function<void(bool fromOwnWindow)> onActivate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<void(bool fromOwnWindow)> onActivate_;
    QPointer<QWidget> lastActive_;  // the program's last active window; none at first
};

} // namespace voxtane
