#pragma once

#include <windows.h>

#include <stdexcept>
#include <string_view>

namespace voxtane {

// A window or control that Windows would not make: names it, the call that failed and
// Windows' error code. Thrown while the main window is created, and carried out of its
// WM_CREATE to whoever asked for the window.
class CreationError : public std::runtime_error {
public:
    CreationError(std::string_view failed, std::string_view call, DWORD code);
};

// `window` when the call made one; otherwise a CreationError naming `failed` and `call`,
// with the thread's last error.
HWND Created(HWND window, std::string_view failed, std::string_view call = "CreateWindowExW");

} // namespace voxtane
