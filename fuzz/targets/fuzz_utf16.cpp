// UTF-8 against UTF-16: window text and command-line arguments.
//
// Input: a byte that picks the direction, then UTF-8 bytes or UTF-16 code units (two
// bytes each, low byte first).
//
// Invariants:
// - valid UTF-8 goes to UTF-16 and back unchanged; any bytes give UTF-16 without an
//   unpaired surrogate, in which each byte that starts no valid character is one U+FFFD;
// - any UTF-16 gives UTF-8 that is valid; text without an unpaired surrogate goes to UTF-8
//   and back unchanged, and each unpaired surrogate becomes one U+FFFD;
// - ArgumentUtf16ToUtf8 gives the same UTF-8 as window text when no surrogate is unpaired,
//   and otherwise names the first unpaired one, its place and its code;
// - ArgumentFromUtf16 keeps the text before that surrogate and its code.
#include "FuzzSupport.h"
#include "GenArgument.h"
#include "Utf16Text.h"

using namespace voxtane;

namespace {

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The first surrogate without its partner, or the size when there is none.
std::size_t FirstUnpaired(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1]))
            ++i;
        else if (IsHigh(text[i]) || IsLow(text[i]))
            return i;
    }
    return text.size();
}

std::size_t CountUnpaired(std::u16string_view text)
{
    std::size_t count = 0;
    for (std::size_t at; (at = FirstUnpaired(text)) < text.size(); text.remove_prefix(at + 1))
        ++count;
    return count;
}

void CheckUtf8(std::string_view utf8)
{
    const std::u16string utf16 = Utf8ToUtf16(utf8);
    FUZZ_REQUIRE(FirstUnpaired(utf16) == utf16.size());
    if (IsUtf8(utf8)) {
        FUZZ_REQUIRE(Utf16ToUtf8(utf16) == utf8);
        return;
    }
    // Character by character: each valid one as itself, each other byte one U+FFFD.
    std::u16string expected;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = Utf8CharLength(utf8.substr(i));
        if (length == 0) {
            expected += u'\xFFFD';
            ++i;
        } else {
            expected += Utf8ToUtf16(utf8.substr(i, length));
            i += length;
        }
    }
    FUZZ_REQUIRE(utf16 == expected);
}

void CheckUtf16(std::u16string_view utf16)
{
    const std::string utf8 = Utf16ToUtf8(utf16);
    FUZZ_REQUIRE(IsUtf8(utf8));
    const std::size_t unpaired = FirstUnpaired(utf16);
    const auto argument = ArgumentUtf16ToUtf8(utf16);
    const GenArgument genArgument = ArgumentFromUtf16(utf16);
    if (unpaired == utf16.size()) {
        FUZZ_REQUIRE(Utf8ToUtf16(utf8) == utf16);
        FUZZ_REQUIRE(std::get<std::string>(argument) == utf8);
        FUZZ_REQUIRE(genArgument.Text == utf8 && !genArgument.UnpairedSurrogate);
        return;
    }
    const std::u16string back = Utf8ToUtf16(utf8);
    FUZZ_REQUIRE(back.size() == utf16.size());
    std::size_t replaced = 0;
    for (std::size_t i = 0; i < back.size(); ++i) {
        if (back[i] != utf16[i]) {
            FUZZ_REQUIRE(back[i] == u'\xFFFD');
            ++replaced;
        }
    }
    FUZZ_REQUIRE(replaced == CountUnpaired(utf16));
    const auto* surrogate = std::get_if<UnpairedSurrogate>(&argument);
    FUZZ_REQUIRE(surrogate && surrogate->position == unpaired && surrogate->code == utf16[unpaired]);
    FUZZ_REQUIRE(genArgument.UnpairedSurrogate == utf16[unpaired]);
    FUZZ_REQUIRE(genArgument.Text == Utf16ToUtf8(utf16.substr(0, unpaired)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const bool utf16 = input.Bool();
    const std::string_view rest = input.Rest();
    if (!utf16) {
        CheckUtf8(rest);
        return 0;
    }
    std::u16string units;
    for (std::size_t i = 0; i + 1 < rest.size(); i += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>(rest[i]) | static_cast<unsigned char>(rest[i + 1]) << 8);
    CheckUtf16(units);
    return 0;
}
