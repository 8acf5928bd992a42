#include "ShellQuote.h"

#include "ShellQuoteTestSupport.h"

#include <doctest/doctest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

using namespace voxtane;

namespace {

// The code points of well-formed UTF-8; nothing for an overlong form, a surrogate, a
// code point past U+10FFFF or a cut-off sequence.
std::optional<std::u32string> DecodeUtf8(std::string_view text)
{
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2
                                   : lead >= 0xE0 && lead <= 0xEF              ? 3
                                   : lead >= 0xF0 && lead <= 0xF4              ? 4
                                                                               : 0;
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            code = code << 6 | (next & 0x3F);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return std::nullopt;
        decoded += code;
        i += length;
    }
    return decoded;
}

// No byte a terminal acts on, and nothing but UTF-8.
bool SafeForATerminal(std::string_view text)
{
    const auto decoded = DecodeUtf8(text);
    if (!decoded)
        return false;
    for (const char32_t code : *decoded) {
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
            return false;
    }
    return true;
}

std::string Hex(std::string_view bytes)
{
    std::string hex;
    for (const char byte : bytes) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(byte));
        hex += digits;
    }
    return hex;
}

} // namespace

TEST_CASE("a text becomes one shell word that is safe to show")
{
    for (const QuotedRow& row : QuotedRows()) {
        INFO(row.name);
        const std::string word = ShellQuote(row.text);
        CHECK(word == row.quoted);
        CHECK(SafeForATerminal(word));
    }
}

// Any bytes at all: the quoted word is safe to show. The shell reads the same words back in
// a test of its own.
TEST_CASE("any bytes become a word that is safe to show")
{
    for (const std::string& text : AnyByteTexts()) {
        const std::string word = ShellQuote(text);
        INFO(Hex(text), " became ", Hex(word));
        CHECK(SafeForATerminal(word));
    }
}
