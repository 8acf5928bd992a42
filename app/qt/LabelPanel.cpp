#include "LabelPanel.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

namespace voxtane {

QColor SystemColorValue(SystemColor color, const QPalette& palette)
{
    return color == SystemColor::clBtnShadow ? palette.color(QPalette::Disabled, QPalette::WindowText)
                                             : palette.color(QPalette::Active, QPalette::WindowText);
}

LabelPanel::LabelPanel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    ApplyFontColor();
}

void LabelPanel::SetFontColor(SystemColor color)
{
    fontColor_ = color;
    ApplyFontColor();
}

void LabelPanel::ApplyFontColor()
{
    QPalette changed = palette();
    // Every colour group: the caption keeps its colour while the panel is disabled.
    changed.setColor(QPalette::WindowText, SystemColorValue(fontColor_, QApplication::palette(this)));
    setPalette(changed);  // no change, no event: the one below ends here
}

void LabelPanel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        ApplyFontColor();
}

} // namespace voxtane
