#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

// UTF-16, the text form of both windowing systems and of Windows' command line, against
// UTF-8, the form the rest of the program converts to and from code page 932. Two policies
// for what is not a character:
// - window text is shown, so a bad byte or an unpaired surrogate becomes U+FFFD (which
//   code page 932 cannot hold either, so it is never drawn or typed by mistake);
// - a command-line argument is the user's own words, so an unpaired surrogate is reported
//   as what it is, never changed into something else.
namespace voxtane {

// Window text: a byte that does not begin a valid UTF-8 character becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

// Window text: an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// The first surrogate without its partner in an argument: `position` counts UTF-16 code
// units from 0.
struct UnpairedSurrogate {
    std::size_t position;
    char16_t code;
};

// A command-line argument: its UTF-8 form, or the first unpaired surrogate in it.
std::variant<std::string, UnpairedSurrogate> ArgumentUtf16ToUtf8(std::u16string_view utf16);

#ifdef _WIN32
// The same window-text conversions for the Windows API, whose wchar_t is a UTF-16 unit.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);
#endif

} // namespace voxtane
