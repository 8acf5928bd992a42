#pragma once

#include "TColor.h"

#include <windows.h>

namespace voxtane {

// A greyed caption: the system's button shadow colour, by its GetSysColor index.
inline constexpr TColor clBtnShadow = 0x00000010;
static_assert(clBtnShadow == COLOR_BTNSHADOW);

// A label panel of the window: a caption centred in a one-pixel lowered bevel, never a
// tab stop. It draws its caption in its font colour, a system colour, enabled or not:
// only the mode switch greys it. An owner-drawn STATIC, so that screen readers take the
// caption as the name of the field created right after it.
class LabelPanel {
public:
    void Create(HWND parent, int id, const wchar_t* caption);
    HWND Handle() const { return hwnd_; }

    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    void SetEnabled(bool enabled);

    // For the parent's WM_DRAWITEM about this panel.
    void Draw(const DRAWITEMSTRUCT& item) const;

private:
    HWND hwnd_ = nullptr;
    TColor fontColor_ = clWindowText;
};

} // namespace voxtane
