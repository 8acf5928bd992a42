#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;

namespace voxtane {

// The arrow keys on a mode option, as a dialog takes them: Down and Right move to the
// next option, Up and Left to the previous one, wrapping round, and select the option
// they reach. Qt's own handling goes by where the buttons stand on screen and stops at
// the last one, so the keys are taken before it sees them.
class ModeOptionKeys : public QObject {
    Q_OBJECT

public:
    // `move` moves the focus and the selection on: to the next option when `forward`.
    ModeOptionKeys(QAbstractButton& option, std::function<void(bool forward)> move);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(bool forward)> move_;
};

} // namespace voxtane
