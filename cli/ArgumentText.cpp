#include "ArgumentText.h"

#include "Cp932.h"

#include <cstdio>
#include <optional>

namespace voxtane {

namespace {

// The code point of the UTF-8 character that starts the text, and its length in bytes;
// nothing when the text does not start with a well-formed character.
std::optional<char32_t> DecodeFirst(std::string_view text, std::size_t& length)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    char32_t codePoint = 0;
    char32_t smallest = 0;  // overlong forms below this are not UTF-8
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    return codePoint;
}

// Names what starts `rest`, where the conversion stopped.
std::string Describe(std::string_view what, std::string_view rest)
{
    if (rest.empty())  // the converter stopped at nothing it could name
        return std::string(what) + ": not all of it can be written in code page 932";
    char sentence[160];
    std::size_t length = 0;
    const std::optional<char32_t> codePoint = DecodeFirst(rest, length);
    if (!codePoint) {
        std::snprintf(sentence, sizeof sentence, "%.*s: byte 0x%02X is not UTF-8",
                      static_cast<int>(what.size()), what.data(), static_cast<unsigned char>(rest[0]));
        return sentence;
    }
    std::snprintf(sentence, sizeof sentence, "%.*s: '%.*s' (U+%04X) is not a code page 932 character",
                  static_cast<int>(what.size()), what.data(), static_cast<int>(length), rest.data(),
                  static_cast<unsigned>(*codePoint));
    return sentence;
}

} // namespace

std::variant<std::string, UsageError> ArgumentToCp932(std::string_view utf8, std::string_view what)
{
    if (std::optional<std::string> converted = Utf8ToCp932(utf8))
        return std::move(*converted);
    return UsageError{Describe(what, utf8.substr(Cp932ConvertiblePrefix(utf8)))};
}

} // namespace voxtane
