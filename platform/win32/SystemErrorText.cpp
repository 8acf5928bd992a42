/*
 * Formats a code as at least eight hex digits, followed in parentheses by ntdll.dll's message for
 * it when one exists.
 */
#include "SystemErrorText.h"

#include "Utf16Text.h"

#include <windows.h>

#include <cinttypes>
#include <cstdio>

namespace voxtane {

std::string SystemErrorText(std::uint64_t code)
{
    char number[24];
    // 24 bytes hold the widest value: 0x, sixteen digits and the terminator.
    std::snprintf(number, sizeof number, "0x%08" PRIX64, code);
    std::string text(number);
    // An NTSTATUS has its words in ntdll.dll, not among the system's own messages.
    wchar_t* words = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        GetModuleHandleW(L"ntdll.dll"), static_cast<DWORD>(code), 0,
                                        reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    if (length == 0 || !words)
        return text;
    std::wstring message(words, length);
    LocalFree(words);
    // Trailing line breaks and spaces are cut so the parenthesis closes on the last word; if
    // nothing is left, only the number is returned.
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' || message.back() == L' '))
        message.pop_back();
    return message.empty() ? text : text + " (" + WideToUtf8(message) + ")";
}

} // namespace voxtane
