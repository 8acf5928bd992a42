#pragma once

#include <QColor>

class QWidget;

namespace voxtane {

// The system colours the window's label panels switch between: the shadow of a 3-D
// button face (greyed caption) and the normal text colour. Read from the application's
// palette each time, as the system colours can change while the program runs.
namespace syscolor {
QColor clBtnShadow();
QColor clWindowText();
} // namespace syscolor

// A label panel draws its caption in its font colour whether it is enabled or not, so the
// colour goes into every colour group of the palette.
void SetPanelFontColor(QWidget& panel, const QColor& color);
QColor PanelFontColor(const QWidget& panel);

} // namespace voxtane
