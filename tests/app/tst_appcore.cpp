// What both windows share: settings from control values, the list and clipboard texts,
// the display-line walk, the strength hint. The same cases run on Linux and under Wine.
#include "OutputListBuffer.h"
#include "RunSettings.h"
#include "ScrollBack.h"
#include "StrengthHint.h"

#include <doctest/doctest.h>

#include <stdexcept>
#include <string>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace voxtane;

TEST_CASE("a numeric field's value is truncated toward zero to 32 bits")
{
    using Limits = std::numeric_limits<std::int32_t>;
    struct Case {
        const char* name;
        long double value;
        std::int32_t result;
    };
    const Case cases[] = {
        {"a fraction is cut off", 8.9L, 8},
        {"toward zero for negatives", -1.9L, -1},
        {"just below zero gives 0", -0.5L, 0},
        {"the largest 32-bit value stays", 2147483647.0L, Limits::max()},
        {"above the range clamps to the largest", 1e30L, Limits::max()},
        {"below the range clamps to the smallest", -1e30L, Limits::min()},
        {"infinity clamps", std::numeric_limits<long double>::infinity(), Limits::max()},
        {"NaN gives 0, a run that does nothing", std::numeric_limits<long double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        CHECK(TruncateToInt32(c.value) == c.result);
    }
}

// Controls are set through Set with a Setting key, and each key takes one value type: bool for
// options, string for text, long double for numbers, as the refusal subcase shows.
TEST_CASE("the controls' values, each stored under the setting it feeds, become the settings of a run")
{
    RunControls controls;
    controls.Set(Setting::LengthMode, false);
    controls.Set(Setting::Digits, true);
    controls.Set(Setting::UpperCase, false);
    controls.Set(Setting::LowerCase, true);
    controls.Set(Setting::Symbols, false);
    controls.Set(Setting::MoreDigits, true);
    controls.Set(Setting::CopyToClipboard, true);
    controls.Set(Setting::ExcludedChars, std::string("0O鍵"));
    controls.Set(Setting::Length, 12.7L);
    controls.Set(Setting::Count, 3.0L);
    controls.Set(Setting::Pattern, std::string("ｱXX"));
    // The clipboard option is checked on the controls themselves, through the field that Set
    // filled, not through the settings.
    CHECK(controls.copyToClipboard);

    const GenerationSettings settings = SettingsFromControls(controls);
    CHECK(settings.Mode == GenerationMode::gmPattern);
    CHECK(settings.UseDigits);
    CHECK_FALSE(settings.UseUpperCase);
    CHECK(settings.UseLowerCase);
    CHECK_FALSE(settings.UseSymbols);
    CHECK(settings.MoreDigits);
    CHECK(settings.ExcludedChars == "0O\x8C\xAE");
    CHECK(settings.Length == 12);
    CHECK(settings.Count == 3);
    CHECK(settings.Pattern == "\xB1XX");

    // Writing the field directly, without Set, is enough for SettingsFromControls to see the
    // change, so these fields are the state the conversion reads.
    controls.lengthMode = true;
    CHECK(SettingsFromControls(controls).Mode == GenerationMode::gmLength);

    // doctest runs the test case again from the top for each SUBCASE, so each subcase starts from
    // the controls set above.
    SUBCASE("a value of another type than its setting's is refused")
    {
        CHECK_THROWS_AS(controls.Set(Setting::Pattern, true), std::logic_error);
        CHECK_THROWS_AS(controls.Set(Setting::Digits, std::string("1")), std::logic_error);
        CHECK_THROWS_AS(controls.Set(Setting::ExcludedChars, 1.0L), std::logic_error);
        // Setting::None takes no value type at all, so even a bool is refused.
        CHECK_THROWS_AS(controls.Set(Setting::None, true), std::logic_error);
    }
    SUBCASE("a character code page 932 cannot hold is left out, not swapped for a look-alike")
    {
        // The fields are written directly with UTF-8 text whose emoji has no code page 932 form.
        controls.excludedChars = "a😀b";
        controls.pattern = "X🙂";
        const GenerationSettings cut = SettingsFromControls(controls);
        // Only the emoji is lost. No replacement character or '?' takes its place.
        CHECK(cut.ExcludedChars == "ab");
        CHECK(cut.Pattern == "X");
    }
}

TEST_CASE("the list text and its clipboard forms end every line in a break")
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::u16string list;
        std::u16string clipboard;
        std::string clipboardBytes;
    };
    // list is the UTF-16 text the list shows, with LF breaks. clipboard is that text with CRLF
    // breaks, and clipboardBytes is the code page 932 form with CRLF. In the last case the lone
    // byte decodes to U+FFFD and the break after it survives, while the bytes keep it as it was.
    const Case cases[] = {
        {"no line gives no text", {}, u"", u"", ""},
        {"every line ends in a break, the last one included", {"ab1", "Zz9"}, u"ab1\nZz9\n",
         u"ab1\r\nZz9\r\n", "ab1\r\nZz9\r\n"},
        {"code page 932 lines are read as such", {"\x8C\xAE-1", "\xB1"}, u"鍵-1\nｱ\n",
         u"鍵-1\r\nｱ\r\n", "\x8C\xAE-1\r\n\xB1\r\n"},
        {"a lead byte left at the end of a line does not swallow the break", {"a\x8C", "b"},
         u"a\uFFFD\nb\n", u"a\uFFFD\r\nb\r\n", "a\x8C\r\nb\r\n"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        // A fresh buffer for each case, so lines from earlier cases do not carry over.
        OutputListBuffer buffer;
        for (const std::string& line : c.lines)
            buffer.TakeLine(line);
        CHECK(buffer.ListText() == c.list);
        // The UTF-16 clipboard form comes from the list text by widening each break: "ab1\nZz9\n"
        // becomes "ab1\r\nZz9\r\n".
        CHECK(ClipboardText(buffer.ListText()) == c.clipboard);
        CHECK(buffer.ClipboardBytes() == c.clipboardBytes);
    }
}

TEST_CASE("moving up by display lines")
{
    struct Case {
        const char* name;
        // A count of 0 is a hidden block, which the walk passes over without landing on it.
        std::vector<int> lineCounts;  // display lines of each block
        DisplayLine from;
        int lines;
        DisplayLine target;
    };
    // In "wrapped blocks" (two lines each), starting at {3,1} and going up 4: {3,0} is 1, {2,1} is
    // 2, {2,0} is 3, and {1,1} is 4. In "hidden blocks", one line up from {3,0} skips blocks 2 and
    // 1 and reaches block 0's last line, {0,1}.
    const Case cases[] = {
        {"within the top block", {1, 3}, {1, 2}, 2, {1, 0}},
        {"one-line blocks move a block a line", std::vector<int>(10, 1), {9, 0}, 4, {5, 0}},
        {"wrapped blocks count each display line", {2, 2, 2, 2}, {3, 1}, 4, {1, 1}},
        {"landing on a block's first line", {3, 2, 1}, {2, 0}, 2, {1, 0}},
        {"landing on the last line of a wrapped block", {3, 2, 1}, {2, 0}, 3, {0, 2}},
        {"hidden blocks count nothing", {2, 0, 0, 1}, {3, 0}, 1, {0, 1}},
        {"past the first line stops there", {2, 2}, {1, 1}, 1000, {0, 0}},
        {"no move", {2, 2}, {1, 1}, 0, {1, 1}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        std::vector<int> asked;
        // The callback logs each block it is asked about, and at() throws on a block outside the
        // list instead of reading past it.
        const DisplayLine target = MoveUpDisplayLines(c.from, c.lines, [&](int b) {
            asked.push_back(b);
            return c.lineCounts.at(static_cast<std::size_t>(b));
        });
        CHECK(target == c.target);
        // Only blocks between the target and the start are laid out, each once.
        for (std::size_t i = 0; i < asked.size(); ++i)
            CHECK(asked[i] == c.from.block - 1 - static_cast<int>(i));
        // When the target lies in the starting block, as in "within the top block", no block is
        // asked about at all.
        CHECK((asked.empty() || asked.back() >= c.target.block));
    }
}

// In length mode each figure is also divided by DrawnCharacters: 50/8 = 6.250 and 48/8 = 6.000,
// both shown to three decimals.
TEST_CASE("the strength hint")
{
    StringStrength strength;
    strength.DrawnCharacters = 8;
    strength.ShannonBits = 50.0;
    strength.MinEntropyBits = 48.0;
    CHECK(StrengthHintText(strength, GenerationMode::gmLength)
          == "強度（1 文字列あたり）\n"
             "シャノンエントロピー: 50.000 ビット（1 文字あたり 6.250 ビット）\n"
             "最小エントロピー: 48.000 ビット（1 文字あたり 6.000 ビット）");
    SUBCASE("pattern mode gives no figure per character")
    {
        CHECK(StrengthHintText(strength, GenerationMode::gmPattern)
              == "強度（1 文字列あたり）\nシャノンエントロピー: 50.000 ビット\n最小エントロピー: 48.000 ビット");
    }
    SUBCASE("when no string can be made, the hint says why")
    {
        // The first check shows figures without setting CanMake, so it relies on CanMake
        // defaulting to true. Turning it off drops both figures for 0 bits and a reason.
        strength.CanMake = false;
        CHECK(StrengthHintText(strength, GenerationMode::gmLength)
              == "強度（1 文字列あたり）: 0 ビット\n"
                 "指定条件では使える文字がないため、文字列を作れません。");
    }
}
