#include "LabelPanel.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

namespace voxtane {

QColor ToneColor(CaptionTone tone, const QPalette& palette)
{
    return tone == CaptionTone::Greyed ? palette.color(QPalette::Disabled, QPalette::WindowText)
                                       : palette.color(QPalette::Active, QPalette::WindowText);
}

LabelPanel::LabelPanel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    ApplyTone();
}

void LabelPanel::SetTone(CaptionTone tone)
{
    tone_ = tone;
    ApplyTone();
}

void LabelPanel::ApplyTone()
{
    QPalette changed = palette();
    // Every colour group: the caption keeps its colour while the panel is disabled.
    changed.setColor(QPalette::WindowText, ToneColor(tone_, QApplication::palette(this)));
    setPalette(changed);  // no change, no event: the one below ends here
}

void LabelPanel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        ApplyTone();
}

} // namespace voxtane
