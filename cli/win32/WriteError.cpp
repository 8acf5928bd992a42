#include "WriteError.h"

#include "Catalogue.h"
#include "OutputChannel.h"
#include "UserLanguage.h"
#include "Utf16Text.h"

#include <cstdio>
#include <string>
#include <windows.h>

namespace voxtane {

namespace {

// Windows' words for a message number from `module` (nullptr: the system's own), in its
// display language, without the line end and full stop, which go inside our sentence.
std::u16string MessageWords(const void* module, DWORD number)
{
    wchar_t* text = nullptr;
    const DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS
                        | (module ? FORMAT_MESSAGE_FROM_HMODULE : 0);
    const DWORD length =
        FormatMessageW(flags, module, number, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::u16string words(text, text + length);
    LocalFree(text);
    while (!words.empty() && (words.back() == u'\r' || words.back() == u'\n' || words.back() == u'.' ||
                              words.back() == u' ' || words.back() == u'\u3002'))
        words.pop_back();
    return words;
}

std::string WordsWithNumber(const std::u16string& words, const std::string& number, const Catalogue& messages)
{
    if (words.empty())
        return messages.Format(MessageId::WindowsError, {number});
    return messages.Format(MessageId::WindowsErrorWords, {Utf16ToUtf8(words), number});
}

// The system's own words for an error, in its display language, with its number.
std::string WindowsErrorText(DWORD error, const Catalogue& messages)
{
    return WordsWithNumber(MessageWords(nullptr, error), std::to_string(error), messages);
}

// The words Linux uses for the same fault where there is one, so that a script sees the
// same message on both systems.
std::string ReasonAsOnLinux(DWORD error, const Catalogue& messages)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "No space left on device";
    case ERROR_ACCESS_DENIED:  // a handle opened for reading only, as a descriptor would be
    case ERROR_INVALID_HANDLE:
        return "Bad file descriptor";
    default:
        return WindowsErrorText(error, messages);
    }
}

} // namespace

std::string NtStatusText(unsigned long status, const Catalogue& messages)
{
    char number[16];
    std::snprintf(number, sizeof number, "0x%08lX", status);
    return WordsWithNumber(MessageWords(GetModuleHandleW(L"ntdll.dll"), status), number, messages);
}

void ThrowWriteError(unsigned long error)
{
    switch (error) {
    // The reader closed the pipe: Windows says so in one of these, Wine in the last.
    case ERROR_NO_DATA:
    case ERROR_BROKEN_PIPE:
    case ERROR_PIPE_NOT_CONNECTED:
        throw OutputClosed{};
    default:
        // A Japanese user reads Windows' own words, which come in the display language.
        const Language language = ThisUserLanguage();
        const Catalogue& messages = CatalogueFor(language);
        throw OutputFailed(language == Language::Japanese ? WindowsErrorText(error, messages)
                                                          : ReasonAsOnLinux(error, messages));
    }
}

} // namespace voxtane
