#pragma once

#include "FormHost.h"

#include <QColor>
#include <QLabel>

class QPalette;

namespace voxtane {

// A caption tone's colour as the desktop's palette gives it, so a caption stays readable
// under any palette, a dark one included: a normal caption in the palette's window text,
// a greyed one in the colour the palette greys text with (its disabled window text).
QColor ToneColor(CaptionTone tone, const QPalette& palette);

// A label panel of the window: a caption centred in a one-pixel lowered bevel, never a
// tab stop. It draws its caption in its tone, whether it is enabled or not (only the mode
// switch greys it), and takes the tone's colour afresh when the palette changes.
class LabelPanel : public QLabel {
    Q_OBJECT

public:
    LabelPanel(const QString& caption, QWidget* parent);

    CaptionTone Tone() const { return tone_; }
    void SetTone(CaptionTone tone);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyTone();

    CaptionTone tone_ = CaptionTone::Normal;
};

} // namespace voxtane
