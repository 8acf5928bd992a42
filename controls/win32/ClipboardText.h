#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace voxtane {

// What a paste finds on the clipboard.
struct ClipboardText {
    bool opened = false;             // false: another program kept the clipboard open
    std::optional<std::string> text; // code page 932; nothing when there is no text, or a
                                     // character of it has no code page 932 form
};

// Reads the clipboard's plain text as code page 932 bytes. The Unicode text is converted
// through the platform layer rather than taking CF_TEXT, which Windows converts with the
// system's ANSI code page: on a system whose code page is not 932 that would turn
// full-width digits into question marks.
ClipboardText ReadClipboardText(HWND owner);

} // namespace voxtane
