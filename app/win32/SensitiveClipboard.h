#pragma once

#include <windows.h>

#include <string>

namespace voxtane {

// Replaces what the clipboard holds with the text, as Unicode text and as code page 932
// bytes (CF_TEXT, with the Japanese locale, so that any form Windows makes from it reads
// the same), marked to stay out of Windows' clipboard history and cloud clipboard. Tries
// once more when the clipboard cannot be taken (another program holds it open); false
// when the second try failed too.
bool CopySensitiveText(HWND owner, const std::u16string& text, const std::string& cp932);

} // namespace voxtane
