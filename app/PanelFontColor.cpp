/*
 * Reads system colours from the application's active palette, and sets or reads a panel's caption
 * colour through the panel's own palette.
 */
#include "PanelFontColor.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace voxtane {

QColor syscolor::clBtnShadow()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Dark);
}

QColor syscolor::clWindowText()
{
    return QApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

void SetPanelFontColor(QWidget& panel, const QColor& color)
{
    QPalette palette = panel.palette();
    palette.setColor(QPalette::WindowText, color);  // all groups
    panel.setPalette(palette);
}

QColor PanelFontColor(const QWidget& panel)
{
    // Reads back the Active group, which SetPanelFontColor filled along with every other group.
    return panel.palette().color(QPalette::Active, QPalette::WindowText);
}

} // namespace voxtane
