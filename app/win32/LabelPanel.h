#pragma once

#include "FormHost.h"

#include <windows.h>

namespace voxtane {

// A label panel of the window: a caption centred in a one-pixel lowered bevel, never a
// tab stop. An owner-drawn STATIC, so that screen readers take the caption as the name
// of the field created right after it. It draws its caption in its tone, kept with the
// window, enabled or not: only the mode switch greys it. A normal caption takes the
// system's window text colour, a greyed one its button shadow colour.

CaptionTone LabelPanelTone(HWND panel);
void SetLabelPanelTone(HWND panel, CaptionTone tone);

// For the parent's WM_DRAWITEM about a label panel.
void DrawLabelPanel(const DRAWITEMSTRUCT& item);

} // namespace voxtane
