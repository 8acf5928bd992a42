#pragma once

#include "TColor.h"

#include <windows.h>

namespace voxtane {

// A greyed caption: the system's button shadow colour, by its GetSysColor index.
inline constexpr TColor clBtnShadow = 0x00000010;
static_assert(clBtnShadow == COLOR_BTNSHADOW);

// A label panel of the window: a caption centred in a one-pixel lowered bevel, never a
// tab stop. An owner-drawn STATIC, so that screen readers take the caption as the name
// of the field created right after it. It draws its caption in its font colour, a system
// colour kept with the window, enabled or not: only the mode switch greys it.

TColor LabelPanelColor(HWND panel);
void SetLabelPanelColor(HWND panel, TColor color);

// For the parent's WM_DRAWITEM about a label panel.
void DrawLabelPanel(const DRAWITEMSTRUCT& item);

} // namespace voxtane
