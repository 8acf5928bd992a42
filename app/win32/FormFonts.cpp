#include "FormFonts.h"

namespace voxtane {
namespace {

constexpr int DesignCharacterHeight = 13;

HFONT CreateFace(const wchar_t* face, UINT dpi)
{
    // A negative height asks for the character height, not the cell height.
    return CreateFontW(-MulDiv(DesignCharacterHeight, static_cast<int>(dpi), 96), 0, 0, 0, FW_NORMAL, FALSE,
                       FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face);
}

void DeleteFont(HFONT& font)
{
    if (font)
        DeleteObject(font);
    font = nullptr;
}

} // namespace

void FormFonts::Create(UINT dpi)
{
    DeleteFont(oldWindow_);
    DeleteFont(oldLabel_);
    oldWindow_ = window_;
    oldLabel_ = label_;
    window_ = CreateFace(L"ＭＳ ゴシック", dpi);
    label_ = CreateFace(L"ＭＳ Ｐゴシック", dpi);
}

void FormFonts::Release()
{
    DeleteFont(window_);
    DeleteFont(label_);
    DeleteFont(oldWindow_);
    DeleteFont(oldLabel_);
}

} // namespace voxtane
