/*
 * Builds the window's two faces for one DPI, keeping the previous pair alive until the next Create
 * so controls can be switched before those are deleted; Release frees all four.
 */
#include "FormFonts.h"

#include "Utf16Text.h"

namespace voxtane {
namespace {

// MulDiv scales the layout's height by dpi over DesignDpi with rounding, so at twice DesignDpi a
// 12-pixel face asks for 24.
HFONT CreateFace(FontFace face, UINT dpi)
{
    const FontLayout& font = Font(face);
    // A negative height asks for the character height, not the cell height.
    return CreateFontW(-MulDiv(font.pixelHeight, static_cast<int>(dpi), DesignDpi), 0, 0, 0, FW_NORMAL, FALSE,
                       FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, Utf8ToWide(font.face).c_str());
}

void DeleteFont(HFONT& font)
{
    if (font)
        DeleteObject(font);
    // Nulled, so a later Release or Create never deletes the same handle twice.
    font = nullptr;
}

} // namespace

void FormFonts::Create(UINT dpi)
{
    DeleteFont(oldWindow_);
    DeleteFont(oldLabel_);
    oldWindow_ = window_;
    oldLabel_ = label_;
    window_ = CreateFace(FontFace::Window, dpi);
    label_ = CreateFace(FontFace::Label, dpi);
}

void FormFonts::Release()
{
    DeleteFont(window_);
    DeleteFont(label_);
    DeleteFont(oldWindow_);
    DeleteFont(oldLabel_);
}

} // namespace voxtane
