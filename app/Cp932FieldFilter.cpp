#include "Cp932FieldFilter.h"

#include "Cp932.h"
#include "Utf16Text.h"

#include <algorithm>
#include <optional>

namespace voxtane {
namespace {

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// One character (a surrogate pair counts as one) in code page 932, or nothing when the
// code page cannot hold it. A lone surrogate is no character at all.
std::optional<std::string> CharToCp932(std::u16string_view character)
{
    // ASCII is the code page's own single-byte half: no converter needed for it.
    if (character.size() == 1 && character[0] < 0x80)
        return std::string(1, static_cast<char>(character[0]));
    if (IsHighSurrogate(character[0]) != (character.size() == 2) || IsLowSurrogate(character[0]))
        return std::nullopt;
    return Utf8ToCp932(Utf16ToUtf8(character));
}

// The length in UTF-16 units of the character that starts at `at`.
std::size_t CharLength(std::u16string_view text, std::size_t at)
{
    if (IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]))
        return 2;
    return 1;
}

struct Cp932Span {
    std::u16string text;    // the characters kept, as the code page writes them
    std::size_t bytes = 0;  // their length in code page 932
    bool dropped = false;   // a character was left out because the code page cannot hold it
};

// Keeps the characters of `text` that the code page holds, in order, while their bytes
// stay within `budget`; the first that does not fit ends the span, and so does a line
// break, as a one-line edit takes only the first line of a pasted text.
Cp932Span FitSpan(std::u16string_view text, std::size_t budget)
{
    Cp932Span span;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CharLength(text, at);
        const std::u16string_view character = text.substr(at, length);
        at += length;
        if (character == u"\r" || character == u"\n")
            break;
        const std::optional<std::string> bytes = CharToCp932(character);
        if (!bytes) {
            span.dropped = true;
            continue;
        }
        if (span.bytes + bytes->size() > budget)
            break;
        span.bytes += bytes->size();
        if (bytes->size() == 1 && static_cast<unsigned char>((*bytes)[0]) < 0x80)
            span.text += static_cast<char16_t>((*bytes)[0]);
        else
            span.text += Utf8ToUtf16(Cp932ToUtf8(*bytes));
    }
    return span;
}

} // namespace

Cp932FieldEdit FitCp932Edit(std::u16string_view before, std::u16string_view after, int cursor, int byteLimit)
{
    const std::size_t caret =
        static_cast<std::size_t>(std::clamp<long long>(cursor, 0, static_cast<long long>(after.size())));
    const std::size_t shared = std::min(before.size(), after.size());

    // The text after the caret is what the edit left alone at the back; the front is
    // matched after it, so a character typed into a run of the same character is found
    // at the caret.
    std::size_t suffix = 0;
    while (suffix < std::min(shared, after.size() - caret)
           && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    // A surrogate pair is never cut between the kept text and the insertion.
    if (suffix > 0 && IsLowSurrogate(after[after.size() - suffix]))
        --suffix;
    std::size_t prefix = 0;
    while (prefix < std::min({caret, before.size() - suffix, after.size() - suffix}) && before[prefix] == after[prefix])
        ++prefix;
    if (prefix > 0 && IsHighSurrogate(after[prefix - 1]))
        --prefix;

    const std::size_t limit = static_cast<std::size_t>(std::max(byteLimit, 0));
    const Cp932Span front = FitSpan(after.substr(0, prefix), limit);
    const Cp932Span back = FitSpan(after.substr(after.size() - suffix), limit - front.bytes);
    const Cp932Span inserted =
        FitSpan(after.substr(prefix, after.size() - prefix - suffix), limit - front.bytes - back.bytes);

    Cp932FieldEdit edit;
    edit.text = front.text + inserted.text + back.text;
    edit.cursor = static_cast<int>(front.text.size() + inserted.text.size());
    edit.refused = front.dropped || inserted.dropped || back.dropped;
    return edit;
}

Cp932FieldEdit Cp932FieldFilter::Fit(std::u16string_view proposed, int cursor)
{
    Cp932FieldEdit edit = FitCp932Edit(accepted_, proposed, cursor, byteLimit_);
    accepted_ = edit.text;
    return edit;
}

} // namespace voxtane
