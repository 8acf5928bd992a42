#include "WriteError.h"

#include "Catalogue.h"
#include "OutputChannel.h"
#include "UserLanguage.h"
#include "Utf16Text.h"

#include <string>
#include <windows.h>

namespace voxtane {

namespace {

// The system's own words for an error, in its display language, with its number.
std::string WindowsErrorText(DWORD error, const Catalogue& messages)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::u16string words(text, text + length);
    LocalFree(text);
    // The sentence goes inside ours: without its line end and full stop, Japanese or not.
    while (!words.empty() && (words.back() == u'\r' || words.back() == u'\n' || words.back() == u'.' ||
                              words.back() == u' ' || words.back() == u'\u3002'))
        words.pop_back();
    const std::string number = std::to_string(error);
    if (words.empty())
        return messages.Format(MessageId::WindowsError, {number});
    return messages.Format(MessageId::WindowsErrorWords, {Utf16ToUtf8(words), number});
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
