#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace voxtane {

// Lets a window see every key-down of its own controls before the focused control does,
// and lets the key go on afterwards. Watches the application's events: a key event is
// also offered to each parent of the focused control, so only the one addressed to the
// focus itself counts.
class KeyPreview : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(QWidget* focused, QKeyEvent& event)>;

    KeyPreview(QWidget& window, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    Handler handler_;
};

} // namespace voxtane
