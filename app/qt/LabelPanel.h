#pragma once

#include "FormHost.h"

#include <QColor>
#include <QLabel>

class QPalette;

namespace voxtane {

// A system colour as the desktop's palette gives it, so a caption stays readable under any
// palette, a dark one included: clWindowText is the palette's window text, and
// clBtnShadow, a greyed caption, the colour the palette greys text with (its disabled
// window text).
QColor SystemColorValue(SystemColor color, const QPalette& palette);

// A label panel of the window: a caption centred in a one-pixel lowered bevel, never a
// tab stop. It draws its caption in its font colour, a system colour, whether it is
// enabled or not (only the mode switch greys it), and takes the colour afresh when the
// palette changes.
class LabelPanel : public QLabel {
    Q_OBJECT

public:
    LabelPanel(const QString& caption, QWidget* parent);

    SystemColor FontColor() const { return fontColor_; }
    void SetFontColor(SystemColor color);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyFontColor();

    SystemColor fontColor_ = SystemColor::clWindowText;
};

} // namespace voxtane
