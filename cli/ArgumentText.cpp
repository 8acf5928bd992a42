#include "ArgumentText.h"

#include "Cp932.h"
#include "ShellQuote.h"
#include "Utf8Char.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace voxtane {

namespace {

struct LookAlike {
    char32_t CodePoint;
    std::string_view Hint;
};

// The characters that the converter writes as another character of the code page, and
// what the user may have meant.
constexpr std::array<LookAlike, 9> LookAlikes{{
    {0x00A5, "Japanese fonts show 0x5C, the backslash '\\', as \xC2\xA5"},
    {0x203E, "code page 932 has the look-alike '~' (U+007E)"},
    {0x2212, "code page 932 has the look-alike '\xEF\xBC\x8D' (U+FF0D)"},
    {0x301C, "code page 932 has the look-alike '\xEF\xBD\x9E' (U+FF5E)"},
    {0x2016, "code page 932 has the look-alike '\xE2\x88\xA5' (U+2225)"},
    {0x2014, "code page 932 has the look-alike '\xE2\x80\x95' (U+2015)"},
    {0x00A2, "code page 932 has the look-alike '\xEF\xBF\xA0' (U+FFE0)"},
    {0x00A3, "code page 932 has the look-alike '\xEF\xBF\xA1' (U+FFE1)"},
    {0x00AC, "code page 932 has the look-alike '\xEF\xBF\xA2' (U+FFE2)"},
}};

// Names what starts `rest`, where the text stopped being code page 932.
std::string Describe(std::string_view what, std::string_view rest)
{
    if (rest.empty())  // the converter stopped at nothing it could name
        return std::string(what) + ": not all of it can be written in code page 932";
    char number[16];
    std::size_t length = 0;
    const std::optional<char32_t> codePoint = DecodeUtf8Char(rest, length);
    if (!codePoint) {
        std::snprintf(number, sizeof number, "0x%02X", static_cast<unsigned char>(rest[0]));
        return std::string(what) + ": byte " + number + " is not UTF-8";
    }
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(*codePoint));
    std::string sentence = std::string(what) + ": " + ShellQuote(rest.substr(0, length)) + " (" + number +
                           ") is not a code page 932 character";
    const auto lookAlike = std::find_if(LookAlikes.begin(), LookAlikes.end(),
                                        [&](const LookAlike& entry) { return entry.CodePoint == *codePoint; });
    if (lookAlike != LookAlikes.end())
        sentence += "; " + std::string(lookAlike->Hint);
    return sentence;
}

// Where the text and its round trip through code page 932 first differ: the start of the
// character that came back as another.
std::size_t SameAfterRoundTrip(std::string_view utf8, std::string_view back)
{
    const auto differs = std::mismatch(utf8.begin(), utf8.end(), back.begin(), back.end()).first;
    auto at = static_cast<std::size_t>(differs - utf8.begin());
    while (at > 0 && at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

} // namespace

std::variant<std::string, UsageError> ArgumentToCp932(std::string_view utf8, std::string_view what)
{
    std::optional<std::string> converted = Utf8ToCp932(utf8);
    if (!converted)
        return UsageError{Describe(what, utf8.substr(Cp932ConvertiblePrefix(utf8)))};
    // The converter also writes a few characters the code page lacks as look-alikes (the
    // yen sign as the backslash); only a text that comes back unchanged is the one typed.
    const std::string back = Cp932ToUtf8(*converted);
    if (back != utf8)
        return UsageError{Describe(what, utf8.substr(SameAfterRoundTrip(utf8, back)))};
    return std::move(*converted);
}

} // namespace voxtane
