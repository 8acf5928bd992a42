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
    std::string_view Text;  // UTF-8
    char32_t TextCodePoint;
};

// The characters that the converter writes as another character of the code page, with
// that character, which the user may have meant. The yen sign, which the converter writes
// as the backslash, has a message of its own.
constexpr char32_t YenSign = 0x00A5;
constexpr std::array<LookAlike, 8> LookAlikes{{
    {0x203E, "~", 0x007E},
    {0x2212, "\xEF\xBC\x8D", 0xFF0D},
    {0x301C, "\xEF\xBD\x9E", 0xFF5E},
    {0x2016, "\xE2\x88\xA5", 0x2225},
    {0x2014, "\xE2\x80\x95", 0x2015},
    {0x00A2, "\xEF\xBF\xA0", 0xFFE0},
    {0x00A3, "\xEF\xBF\xA1", 0xFFE1},
    {0x00AC, "\xEF\xBF\xA2", 0xFFE2},
}};

std::string CodePointName(char32_t codePoint)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

// Names what starts `rest`, where the text stopped being code page 932.
std::string Describe(std::string_view what, std::string_view rest, const Catalogue& messages)
{
    if (rest.empty())  // the converter stopped at nothing it could name
        return messages.Format(MessageId::NotAllCodePage932, {what});
    std::size_t length = 0;
    const std::optional<char32_t> codePoint = DecodeUtf8Char(rest, length);
    if (!codePoint) {
        char number[8];
        std::snprintf(number, sizeof number, "0x%02X", static_cast<unsigned char>(rest[0]));
        return messages.Format(MessageId::NotUtf8, {what, number});
    }
    const std::string character = ShellQuote(rest.substr(0, length));
    const std::string name = CodePointName(*codePoint);
    if (*codePoint == YenSign)
        return messages.Format(MessageId::NotCodePage932Yen, {what, character, name});
    const auto lookAlike = std::find_if(LookAlikes.begin(), LookAlikes.end(),
                                        [&](const LookAlike& entry) { return entry.CodePoint == *codePoint; });
    if (lookAlike != LookAlikes.end())
        return messages.Format(MessageId::NotCodePage932LookAlike,
                               {what, character, name, lookAlike->Text, CodePointName(lookAlike->TextCodePoint)});
    return messages.Format(MessageId::NotCodePage932, {what, character, name});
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

std::variant<std::string, UsageError> ArgumentToCp932(std::string_view utf8, std::string_view what,
                                                      const Catalogue& messages)
{
    std::optional<std::string> converted = Utf8ToCp932(utf8);
    if (!converted)
        return UsageError{Describe(what, utf8.substr(Cp932ConvertiblePrefix(utf8)), messages)};
    // The converter also writes a few characters the code page lacks as look-alikes (the
    // yen sign as the backslash); only a text that comes back unchanged is the one typed.
    const std::string back = Cp932ToUtf8(*converted);
    if (back != utf8)
        return UsageError{Describe(what, utf8.substr(SameAfterRoundTrip(utf8, back)), messages)};
    return std::move(*converted);
}

} // namespace voxtane
