/*
 * Quotes a text as one shell word. QuotedWord switches between '...' runs of printable characters
 * and $'...' runs of escaped bytes, and ShellQuote walks the text one UTF-8 character at a time to
 * choose the run for each.
 */
#include "ShellQuote.h"

#include "Utf8Char.h"

#include <optional>

namespace voxtane {

namespace {

// The escape of one byte inside $'...': the shell's letter where it has one, else octal.
std::string ByteEscape(unsigned char byte)
{
    switch (byte) {
    case '\a': return "\\a";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\v': return "\\v";
    case '\f': return "\\f";
    case '\r': return "\\r";
    default: break;
    }
    // Three octal digits from the top bits down: ESC (27) gives \033.
    const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                          static_cast<char>('0' + (byte >> 3 & 7)), static_cast<char>('0' + (byte & 7))};
    return std::string(octal, sizeof octal);
}

bool IsControl(char32_t codePoint)
{
    // C0 controls, DEL and the C1 range.
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// Builds the word from runs of plain text in '...' and runs of escapes in $'...'.
class QuotedWord {
public:
    void Plain(std::string_view bytes) { Enter(Run::Plain); word_.append(bytes); }
    void Escaped(std::string_view bytes)
    {
        Enter(Run::Escaped);
        for (const char byte : bytes)
            word_ += ByteEscape(static_cast<unsigned char>(byte));
    }
    // A single quote cannot appear inside '...', so it stands outside any run as \': it's becomes
    // 'it'\''s'.
    void SingleQuote() { Enter(Run::None); word_ += "\\'"; }

    std::string Finish()
    {
        Enter(Run::None);
        // An empty text gives '' so that the word still exists.
        return word_.empty() ? "''" : word_;
    }

private:
    enum class Run { None, Plain, Escaped };

    // Closes the run in force with its quote before opening the next, so the adjacent runs join
    // into one word.
    void Enter(Run run)
    {
        if (run == run_)
            return;
        if (run_ != Run::None)
            word_ += '\'';
        if (run == Run::Plain)
            word_ += '\'';
        else if (run == Run::Escaped)
            word_ += "$'";
        run_ = run;
    }

    std::string word_;
    Run run_ = Run::None;
};

} // namespace

std::string ShellQuote(std::string_view text)
{
    QuotedWord word;
    while (!text.empty()) {
        std::size_t length = 1;
        const std::optional<char32_t> codePoint = DecodeUtf8Char(text, length);
        if (!codePoint) {
            // DecodeUtf8Char may have set length from the lead byte before failing, so only that
            // one byte is escaped and the next byte is tried afresh.
            length = 1;
            word.Escaped(text.substr(0, 1));
        } else if (*codePoint == '\'') {
            word.SingleQuote();
        } else if (IsControl(*codePoint)) {
            word.Escaped(text.substr(0, length));
        } else {
            word.Plain(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return word.Finish();
}

} // namespace voxtane
