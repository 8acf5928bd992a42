#include "StartFailure.h"

#include "Utf16Text.h"

#include <windows.h>

#include <string>

namespace voxtane {

void ReportStartFailure(std::string_view reason)
{
    std::string line = "voxtane: the window could not be created: ";
    line.append(reason).append("\n");
    if (const HANDLE error = GetStdHandle(STD_ERROR_HANDLE); error && error != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(error, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    }
    // Where there is no display, the box is refused and the line above is all there is.
    const std::u16string text = Utf8ToUtf16("ウィンドウを作れませんでした。\n" + std::string(reason));
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.c_str()), L"Voxtane", MB_OK | MB_ICONERROR);
}

} // namespace voxtane
