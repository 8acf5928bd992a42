#include "SensitiveClipboard.h"

#include "Utf16Text.h"
#include "WindowTexts.h"

#include <cstring>

namespace voxtane {
namespace {

// How long another program may be expected to hold the clipboard open.
constexpr DWORD RetryPause = 50;

constexpr LCID JapaneseLocale = MAKELCID(MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), SORT_DEFAULT);

HGLOBAL GlobalCopy(const void* data, std::size_t size)
{
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory)
        return nullptr;
    std::memcpy(GlobalLock(memory), data, size);
    GlobalUnlock(memory);
    return memory;
}

// Hands the data over; the clipboard owns it from then on, or it is freed here.
bool Put(UINT format, const void* data, std::size_t size)
{
    const HGLOBAL memory = GlobalCopy(data, size);
    if (memory && SetClipboardData(format, memory))
        return true;
    if (memory)
        GlobalFree(memory);
    return false;
}

UINT RegisteredFormat(std::string_view name)
{
    return RegisterClipboardFormatW(Utf8ToWide(name).c_str());
}

bool TakeClipboard(HWND owner, const std::u16string& text, const std::string& cp932)
{
    if (!OpenClipboard(owner))
        return false;
    bool put = EmptyClipboard();
    put = put && Put(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(char16_t));
    put = put && Put(CF_TEXT, cp932.c_str(), cp932.size() + 1);
    put = put && Put(CF_LOCALE, &JapaneseLocale, sizeof JapaneseLocale);
    // A DWORD 0 says "no" to history and cloud upload; the exclusion format only has to
    // be present.
    const DWORD no = 0;
    put = put && Put(RegisteredFormat(ExcludeFromMonitorFormat), &no, sizeof no);
    for (const std::string_view format : ZeroDwordFormats)
        put = put && Put(RegisteredFormat(format), &no, sizeof no);
    // Half a copy would leave the text without the marks that keep it out of the history.
    if (!put)
        EmptyClipboard();
    CloseClipboard();
    return put;
}

} // namespace

bool CopySensitiveText(HWND owner, const std::u16string& text, const std::string& cp932)
{
    if (TakeClipboard(owner, text, cp932))
        return true;
    Sleep(RetryPause);
    return TakeClipboard(owner, text, cp932);
}

} // namespace voxtane
