#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace voxtane {

// Tells when a window becomes the program's active window: when it is first activated,
// and when it takes over from another window of the same program (a message box, say).
// Coming back from another program does not count: the program's last active window was
// this one all along, since only the program's own windows are seen here.
class ActivationTracker : public QObject {
    Q_OBJECT

public:
    ActivationTracker(QWidget& window, std::function<void()> onActivate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<void()> onActivate_;
    QPointer<QWidget> lastActive_;  // the program's last active window; none at first
};

} // namespace voxtane
