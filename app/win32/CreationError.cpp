#include "CreationError.h"

#include "FormLayout.h"
#include "Utf16Text.h"
#include "WindowTexts.h"

#include <string>

namespace voxtane {
namespace {

std::string Describe(std::string_view failed, std::string_view call, DWORD code)
{
    std::string text(failed);
    text.append(": ").append(call).append(" failed");
    // Wine fails a child window without an error code when it has no display.
    return code ? text.append(" with Windows error ").append(std::to_string(code))
                : text.append(", and Windows gave no error code");
}

} // namespace

CreationError::CreationError(std::string_view failed, std::string_view call, DWORD code)
    : std::runtime_error(Describe(failed, call, code)), code_(code)
{
}

HWND Created(HWND window, std::string_view failed, std::string_view call)
{
    if (!window)
        throw CreationError(failed, call, GetLastError());
    return window;
}

void ReportStartFailure(std::string_view reason)
{
    std::string line = "voxtane: the window could not be created: ";
    line.append(reason).append("\n");
    if (const HANDLE error = GetStdHandle(STD_ERROR_HANDLE); error && error != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(error, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    }
    // Where there is no display, the box is refused and the line above is all there is.
    const std::wstring text = Utf8ToWide(std::string(WindowFailedError) + "\n" + std::string(reason));
    MessageBoxW(nullptr, text.c_str(), Utf8ToWide(Form1Layout.caption).c_str(), MB_OK | MB_ICONERROR);
}

} // namespace voxtane
