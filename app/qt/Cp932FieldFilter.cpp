#include "Cp932FieldFilter.h"

#include "Cp932.h"

#include <algorithm>
#include <optional>

namespace voxtane {
namespace {

// One character (a surrogate pair counts as one) in code page 932, or nothing when the
// code page cannot hold it.
std::optional<std::string> CharToCp932(QStringView character)
{
    // ASCII is the code page's own single-byte half: no converter needed for it.
    if (character.size() == 1 && character[0].unicode() < 0x80)
        return std::string(1, static_cast<char>(character[0].unicode()));
    return Utf8ToCp932(character.toString().toStdString());
}

// The length in UTF-16 units of the character that starts at `at`.
qsizetype CharLength(QStringView text, qsizetype at)
{
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return 2;
    return 1;
}

struct Cp932Span {
    QString text;           // the characters kept, as the code page writes them
    std::size_t bytes = 0;  // their length in code page 932
    bool dropped = false;   // a character was left out because the code page cannot hold it
};

// Keeps the characters of `text` that the code page holds, in order, while their bytes
// stay within `budget`; the first that does not fit ends the span, and so does a line
// break, as a one-line edit takes only the first line of a pasted text.
Cp932Span FitSpan(QStringView text, std::size_t budget)
{
    Cp932Span span;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = CharLength(text, at);
        const QStringView character = text.mid(at, length);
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
        span.text += QString::fromStdString(Cp932ToUtf8(*bytes));
    }
    return span;
}

} // namespace

Cp932FieldEdit FitCp932Edit(QStringView before, QStringView after, int cursor, int byteLimit)
{
    const qsizetype caret = std::clamp<qsizetype>(cursor, 0, after.size());
    const qsizetype shared = std::min(before.size(), after.size());

    // The text after the caret is what the edit left alone at the back; the front is
    // matched after it, so a character typed into a run of the same character is found
    // at the caret.
    qsizetype suffix = 0;
    while (suffix < std::min(shared, after.size() - caret)
           && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    // A surrogate pair is never cut between the kept text and the insertion.
    if (suffix > 0 && after[after.size() - suffix].isLowSurrogate())
        --suffix;
    qsizetype prefix = 0;
    while (prefix < std::min({caret, before.size() - suffix, after.size() - suffix})
           && before[prefix] == after[prefix])
        ++prefix;
    if (prefix > 0 && after[prefix - 1].isHighSurrogate())
        --prefix;

    const std::size_t limit = static_cast<std::size_t>(std::max(byteLimit, 0));
    // The text around the insertion was in the field already; it is checked all the same
    // so that a text put in before any edit cannot break the rules either.
    const Cp932Span front = FitSpan(after.first(prefix), limit);
    const Cp932Span back = FitSpan(after.last(suffix), limit - front.bytes);
    const std::size_t kept = front.bytes + back.bytes;
    const Cp932Span inserted =
        FitSpan(after.mid(prefix, after.size() - prefix - suffix), limit - kept);

    Cp932FieldEdit edit;
    edit.text = front.text + inserted.text + back.text;
    edit.cursor = static_cast<int>(front.text.size() + inserted.text.size());
    edit.refused = front.dropped || inserted.dropped || back.dropped;
    return edit;
}

std::string FieldTextToCp932(QStringView text)
{
    return Utf8ToCp932LeavingOut(text.toString().toStdString());
}

} // namespace voxtane
