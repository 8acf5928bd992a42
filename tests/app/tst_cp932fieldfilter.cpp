// The text fields' rule, as both windows apply it to every change of a field: what one
// edit keeps, the filter's memory of the field's text, and the pastes both windows' tests
// play. The same cases run on Linux and under Wine.
#include "Cp932.h"
#include "Cp932FieldFilter.h"
#include "TextFieldPastes.h"
#include "Utf16Text.h"

#include <doctest/doctest.h>

#include <random>
#include <string>
#include <vector>

using namespace voxtane;

namespace {

std::u16string U(std::string_view utf8)
{
    return Utf8ToUtf16(utf8);
}

std::u16string Repeat(std::u16string_view text, int times)
{
    std::u16string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

std::size_t Cp932Bytes(std::u16string_view text)
{
    const std::optional<std::string> bytes = Utf8ToCp932(Utf16ToUtf8(text));
    REQUIRE(bytes);
    return bytes->size();
}

const std::u16string Emoji = u"\U0001F600";

} // namespace

TEST_CASE("one edit of a text field keeps what code page 932 holds, within the byte limit")
{
    struct Case {
        const char* name;
        std::u16string before;
        std::u16string after;
        int cursor;
        int limit;
        std::u16string text;
        int expectedCursor;
        bool refused;
    };
    const std::u16string a98 = Repeat(u"a", 98);
    const std::u16string a99 = Repeat(u"a", 99);
    const std::u16string a100 = Repeat(u"a", 100);
    const Case cases[] = {
        {"an ASCII character within the limit goes in", u"ab", u"axb", 2, 100, u"axb", 2, false},
        {"a two-byte character counts 2: fits exactly at 100", a98, a98 + u"鍵", 99, 100, a98 + u"鍵", 99, false},
        {"a two-byte character does not fit into the last byte", a99, a99 + u"鍵", 100, 100, a99, 99, false},
        {"one byte past the limit is refused silently", a100, a100 + u"b", 101, 100, a100, 100, false},
        {"fifty two-byte characters fill the limit", u"", Repeat(u"鍵", 51), 51, 100, Repeat(u"鍵", 50), 50, false},
        {"an emoji is refused with a beep, no substitute", u"ab", u"a" + Emoji + u"b", 3, 100, u"ab", 1, true},
        {"a paste keeps what the code page holds and fits", u"[]", u"[x" + Emoji + u"鍵yz]", 7, 6, u"[x鍵y]", 4,
         true},
        {"a paste stops at the first character that does not fit", u"", u"abc鍵d", 5, 4, u"abc", 3, false},
        {"a paste takes its first line only", u"", u"first\r\nsecond", 13, 100, u"first", 5, false},
        {"the yen sign goes in as the code page's backslash", u"", u"\u00A5", 1, 100, u"\\", 1, false},
        {"replacing a selection by a longer text keeps the rest", u"abcdef", u"abXYZef", 5, 6, u"abXYef", 4, false},
        {"typing a repeated character in a run of it", u"aaa", u"aaaa", 2, 100, u"aaaa", 2, false},
        {"deleting is always allowed", u"abc", u"ac", 1, 100, u"ac", 1, false},
        {"an emoji next to a text already at the limit", a100, Emoji + a100, 2, 100, a100, 0, true},
        {"a lone surrogate is no character: refused", u"ab", u"a\xD800" u"b", 2, 100, u"ab", 1, true},
        {"a caret beyond the text counts as its end", u"", u"ab", 7, 100, u"ab", 2, false},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        const Cp932FieldEdit edit = FitCp932Edit(c.before, c.after, c.cursor, c.limit);
        CHECK(edit.text == c.text);
        CHECK(edit.cursor == c.expectedCursor);
        CHECK(edit.refused == c.refused);
    }
}

TEST_CASE("an insertion anywhere keeps the field's text around it and never breaks the rule")
{
    // Pieces of one, two and four UTF-16 units, some the code page holds under another
    // code point, some it cannot hold, and line breaks.
    const std::u16string pieces[] = {u"a", u"\\", u"鍵", u"ｱ", u"\u00A5", u"\u2212", Emoji, u"\u3094", u"\r\n",
                                     u"\n"};
    std::mt19937 random(932);
    for (int round = 0; round < 2000; ++round) {
        CAPTURE(round);
        const int limit = std::uniform_int_distribution<int>(0, 12)(random);
        // A field's text, built by the rule itself from pieces the code page holds.
        Cp932FieldFilter filter(limit);
        std::u16string before;
        for (int i = std::uniform_int_distribution<int>(0, 8)(random); i > 0; --i)
            before += pieces[std::uniform_int_distribution<int>(0, 3)(random)];
        before = filter.Fit(before, static_cast<int>(before.size())).text;
        REQUIRE(Cp932Bytes(before) <= static_cast<std::size_t>(limit));

        std::u16string inserted;
        for (int i = std::uniform_int_distribution<int>(1, 6)(random); i > 0; --i)
            inserted += pieces[std::uniform_int_distribution<int>(0, 9)(random)];
        // At a character boundary of the field's text.
        std::size_t at = std::uniform_int_distribution<std::size_t>(0, before.size())(random);
        const std::u16string after = before.substr(0, at) + inserted + before.substr(at);
        const Cp932FieldEdit edit = filter.Fit(after, static_cast<int>(at + inserted.size()));

        CHECK(Cp932Bytes(edit.text) <= static_cast<std::size_t>(limit));
        CHECK(edit.text.substr(0, at) == before.substr(0, at));
        CHECK(edit.text.substr(edit.text.size() - (before.size() - at)) == before.substr(at));
        CHECK(edit.cursor == static_cast<int>(edit.text.size() - (before.size() - at)));
        // A refusal is a character the code page cannot hold, never the limit.
        if (edit.refused)
            CHECK((inserted.find(Emoji) != std::u16string::npos || inserted.find(u'\u3094') != std::u16string::npos));
        // What fits whole, on one line, of characters the code page holds as they are, goes in whole.
        const bool plain = inserted.find_first_of(u"\u00A5\u2212\u3094\r\n\xD83D") == std::u16string::npos;
        if (plain && Cp932Bytes(after) <= static_cast<std::size_t>(limit))
            CHECK(edit.text == after);
        // The filter's next edit starts from what it let through.
        CHECK(filter.Fit(edit.text, edit.cursor).text == edit.text);
    }
}

TEST_CASE("the filter starts from an empty field and remembers the text it let through")
{
    Cp932FieldFilter filter(4);
    // A text set before any edit passes the rule too.
    CHECK(filter.Fit(u"ab" + Emoji + u"鍵c", 0).text == u"ab鍵");
    // The next change is read against that text: typing at its end does not fit.
    const Cp932FieldEdit typed = filter.Fit(u"ab鍵x", 4);
    CHECK(typed.text == u"ab鍵");
    CHECK_FALSE(typed.refused);
    CHECK(filter.Fit(u"a鍵", 1).text == u"a鍵");
    CHECK(filter.Fit(u"ax鍵", 2).text == u"ax鍵");
}

TEST_CASE("the pastes both windows play give what the rule keeps")
{
    for (const text_field_pastes::PasteCase& c : text_field_pastes::Cases) {
        CAPTURE(c.name);
        Cp932FieldFilter filter(100);
        std::u16string text = filter.Fit(U(c.start), 0).text;
        int beeps = 0;
        for (std::string_view paste : c.pastes) {
            if (paste.empty())
                continue;
            // What a one-line edit makes of a paste at its end: the system's single-line
            // edit gives the first line of a text of several.
            const Cp932FieldEdit edit = filter.Fit(text + U(paste), static_cast<int>(text.size() + U(paste).size()));
            beeps += edit.refused ? 1 : 0;
            text = edit.text;
        }
        CHECK(Utf16ToUtf8(text) == c.kept);
        CHECK(beeps == c.beeps);
        CHECK(Cp932Bytes(text) <= 100);
    }
}
