/*
 * Decodes one UTF-8 character, setting length from the lead byte and rejecting any sequence that
 * UTF-8 does not allow.
 */
#include "Utf8Char.h"

namespace voxtane {

std::optional<char32_t> DecodeUtf8Char(std::string_view text, std::size_t& length)
{
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    char32_t codePoint = 0;
    char32_t smallest = 0;  // overlong forms below this are not UTF-8
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    // Lead bytes 80 to C1 and F5 to FF are refused: 80 to BF are continuation bytes, C0 and C1
    // could only start overlong forms, and F5 and above go past 0x10FFFF.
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
        // E3 81 82 builds 3, then 0xC1, then 0x3042.
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // An overlong form such as E0 80 80 (0, below 0x800) is refused here, as are values past
    // 0x10FFFF and surrogates.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    return codePoint;
}

} // namespace voxtane
