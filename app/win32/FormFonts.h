#pragma once

#include <windows.h>

namespace voxtane {

// The two faces of the window at one DPI: "ＭＳ ゴシック" for the window and its fields,
// "ＭＳ Ｐゴシック" for the label panels and the run button; a character height of 13
// pixels at 96 DPI, code page 932, no style.
class FormFonts {
public:
    FormFonts() = default;
    ~FormFonts() { Release(); }
    FormFonts(const FormFonts&) = delete;
    FormFonts& operator=(const FormFonts&) = delete;

    // Makes the fonts afresh for `dpi`; the old ones stay valid until the next call, so
    // controls still drawing with them can be given the new ones first.
    void Create(UINT dpi);

    HFONT Window() const { return window_; }
    HFONT Label() const { return label_; }

private:
    void Release();

    HFONT window_ = nullptr;
    HFONT label_ = nullptr;
    HFONT oldWindow_ = nullptr;
    HFONT oldLabel_ = nullptr;
};

} // namespace voxtane
