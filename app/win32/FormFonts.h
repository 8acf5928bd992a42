#pragma once

#include "FormLayout.h"

#include <windows.h>

namespace voxtane {

// The window's two faces (FontFace) at one DPI, code page 932, no style.
class FormFonts {
public:
    FormFonts() = default;
    ~FormFonts() { Release(); }
    FormFonts(const FormFonts&) = delete;
    FormFonts& operator=(const FormFonts&) = delete;

    // Makes the fonts afresh for `dpi`; the old ones stay valid until the next call, so
    // controls still drawing with them can be given the new ones first.
    void Create(UINT dpi);

    HFONT Get(FontFace face) const { return face == FontFace::Label ? label_ : window_; }

private:
    void Release();

    HFONT window_ = nullptr;
    HFONT label_ = nullptr;
    HFONT oldWindow_ = nullptr;
    HFONT oldLabel_ = nullptr;
};

} // namespace voxtane
