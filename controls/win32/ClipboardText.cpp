#include "ClipboardText.h"

#include "WideText.h"

#include <cwchar>

namespace voxtane {
namespace {

// Another program may hold the clipboard open for a moment, as it writes to it.
bool openClipboard(HWND owner)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        Sleep(10);
    }
    return false;
}

} // namespace

ClipboardText ReadClipboardText(HWND owner)
{
    ClipboardText result;
    if (!openClipboard(owner))
        return result;
    result.opened = true;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
            result.text = WideToCp932(std::wstring_view(text, wcsnlen(text, capacity)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return result;
}

} // namespace voxtane
