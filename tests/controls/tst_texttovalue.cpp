/*
 * Checks TextToValue, which reads an edit's text and a leading character into a long double, in
 * three ways. A table gives texts with their expected numbers, and refused texts expect 0. Random
 * edit settings and values, rendered the way the edit renders them, must each read back as the
 * number their text shows. Random byte strings must never throw and must always give a finite
 * number. EditDisplay stands in for the display side: setValue fills the digit and decimal counts
 * that text() renders from, so it must run first, and shownNumber gives the expected result by
 * reading the rendered number strictly.
 */
#include "TextToValue.h"

#include "Cp932.h"
#include "NumberText.h"

#include "Cp932TestSupport.h"
#include "NumberTestSupport.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

using namespace voxtane;

namespace {

// Sanitizer builds run the random checks at a tenth of their count.
int scaled(int count)
{
#ifdef VOXTANE_SANITIZED_BUILD
    // Integer division, so 300000 becomes 30000 and 2000000 becomes 200000.
    return count / 10;
#else
    return count;
#endif
}

// Builds the text "1.0e<exponent>" and parses it, dereferencing the result unchecked, so
// powerOfTen(-3) reads "1.0e-3".
long double powerOfTen(int exponent)
{
    return *StrToFloat("1.0e" + std::to_string(exponent));
}

// The display state of a numeric edit, and its text, as the edit's value pipeline
// produces them: the counting of digits and decimals of a value set from outside, and
// the rendering of number, minus sign and leading character.
struct EditDisplay {
    // Counts integer and decimal digits together: setValue adds both into digitCount.
    int maxDigits = 9;
    int fixDecimal = -1;
    bool putAComma = true;
    bool zeroDisplay = false;
    // Shown only when leadingCharShown says so, which a space or a control byte never passes.
    char leadingChar = ' ';

    bool negative = false;
    int digitCount = 0;
    int decimalCount = 0;
    // Set by setValue whenever there are decimals; the random test may also set it by hand to
    // model a point typed with no decimal yet.
    bool pointEntered = false;
    long double value = 0;

    void setValue(long double v)
    {
        // The sign is taken before the zero check returns. A tiny negative such as -0.001 with two
        // fixed decimals therefore keeps negative set while value is 0, and numberText gives "-",
        // or "-0" with zeroDisplay.
        negative = v < 0;
        long double magnitude = std::fabs(v);
        // The largest magnitude that fits. With free decimals and maxDigits 9 it is 999999999;
        // with maxDigits 5 and fixDecimal 2 it is 10^3 - 10^-2 = 999.99.
        const long double maximum = fixDecimal < 0
            ? powerOfTen(maxDigits) - 1.0L
            : powerOfTen(maxDigits - fixDecimal) - powerOfTen(-fixDecimal);
        // Half of the smallest step shown: 5e-9 for nine free digits, or 0.005 for two fixed
        // decimals. Anything smaller becomes zero with no point.
        const long double zeroThreshold = fixDecimal < 0
            ? 5 * powerOfTen(-maxDigits)
            : 5 * powerOfTen(-(fixDecimal + 1));
        if (magnitude < zeroThreshold) {
            digitCount = decimalCount = 0;
            pointEntered = false;
            value = 0;
            return;
        }
        magnitude = std::min(magnitude, maximum);

        std::string t = ShortDecimalText(magnitude);
        auto point = t.find('.');
        // Only a text with a point can be too wide. It is cut, not rounded, to maxDigits
        // characters plus the point: maxDigits 3 turns "1.2345" into "1.23". The cut sets only the
        // counts; value keeps the full magnitude.
        if (point != std::string::npos && t.size() > static_cast<std::size_t>(maxDigits) + 1) {
            t = ShortDecimalText(*StrToFloat(t.substr(0, maxDigits + 1)));
            point = t.find('.');
        }
        digitCount = static_cast<int>(t.size());
        if (point != std::string::npos) {
            // Free decimals count what follows the point, and fixed decimals are forced. "12.5"
            // gives decimalCount 1 and digitCount 3, or decimalCount 2 and digitCount 4 with
            // fixDecimal 2.
            decimalCount = fixDecimal < 0 ? digitCount - static_cast<int>(point) - 1 : fixDecimal;
            digitCount = static_cast<int>(point) + decimalCount;
        } else {
            // A whole number still gets the fixed decimals: "34" with fixDecimal 2 gives
            // digitCount 4.
            decimalCount = std::max(fixDecimal, 0);
            digitCount += decimalCount;
        }
        pointEntered = decimalCount > 0;
        value = negative ? -magnitude : magnitude;
    }

    // The text without the leading character; `text()` puts it in front where it shows.
    std::string numberText() const
    {
        std::string text;
        // A zero with no point shows as "0" only with zeroDisplay, and otherwise as nothing.
        if (value == 0 && !pointEntered) {
            text = zeroDisplay ? "0" : "";
        } else {
            text = putAComma ? FormatGrouped(value, decimalCount) : FormatFixed(value, decimalCount);
            // A point typed before any decimal is added only while a digit can still follow. For
            // example, "12" with maxDigits 3 gives "12.".
            if (pointEntered && decimalCount == 0 && maxDigits > digitCount)
                text += '.';
        }
        // Added only when the formatter wrote no minus, which covers a zero whose sign comes from
        // negative alone.
        if (negative && text.find('-') == std::string::npos)
            text.insert(0, "-");
        return text;
    }

    bool leadingCharShown() const
    {
        // The byte is compared unsigned, so bytes above 0x7F count as printable here. A hidden
        // zero hides the character too: '*' with value 0, no point, no sign and zeroDisplay off
        // shows nothing.
        return static_cast<unsigned char>(leadingChar) > ' '
            && (zeroDisplay || value != 0 || negative || pointEntered);
    }

    std::string text() const
    {
        std::string text = numberText();
        if (leadingCharShown())
            text.insert(text.begin(), leadingChar);
        return text;
    }
};

// The number a rendered text shows: its digits, sign and point, read strictly.
long double shownNumber(const EditDisplay& edit)
{
    std::string number;
    // Reads numberText so the leading character never reaches the parse, and drops the grouping
    // commas.
    for (char c : edit.numberText())
        if (c != ',')
            number += c;
    // An empty text or a lone minus stands for 0; any other text must parse under StrToFloat.
    return number.empty() || number == "-" ? 0 : StrToFloat(number).value();
}

// Bytes as hexadecimal digits, for messages about texts that are not printable.
std::string hex(std::string_view bytes)
{
    std::string digits;
    for (unsigned char byte : bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        digits += pair;
    }
    return digits;
}

} // namespace

TEST_CASE("textToValue")
{
    struct Row {
        std::string_view name;
        std::string text;
        char leadingChar;
        long double value;
    };
    // A value of 0 stands for refused texts as well as true zeros. The leading character can
    // change the result: "--5" is -5 with '-' but 0 with ' ', and "$1,234" is 1234 with ' ' but 0
    // with '*'. The 5001-digit text overflows long double and must give 0, not infinity.
    const Row rows[] = {
        {"empty text", "", ' ', 0.0L},
        {"digits", "1234", ' ', 1234.0L},
        {"full-width digits", cp932("１２３４"), ' ', 1234.0L},
        {"full-width and half-width digits mixed", cp932("1２3"), ' ', 123.0L},
        {"full-width minus, comma and point", cp932("－１，２３４．５"), ' ', -1234.5L},
        {"read in long double precision", "0.1", ' ', 0.1L},

        {"one group", "1,234", ' ', 1234.0L},
        {"two groups and decimals", "1,234,567.25", ' ', 1234567.25L},
        {"minus before a group", "-1,234", ' ', -1234.0L},
        {"minus before six grouped digits", "-123,456", ' ', -123456.0L},
        {"plus sign", "+5", ' ', 5.0L},
        {"one comma where two are needed", "1234,567", ' ', 0.0L},
        {"comma two digits before the end", "12,34", ' ', 0.0L},
        {"comma two digits before the point", "12,34.5", ' ', 0.0L},
        {"comma first", ",123", ' ', 0.0L},
        {"comma after the point", "1,234.5,6", ' ', 0.0L},
        {"comma grouping no digits, a sign does not count", "-,123", ' ', 0.0L},
        {"two commas side by side", "1,,234", ' ', 0.0L},

        {"dollar sign in front", "$1,234", ' ', 1234.0L},
        {"yen sign 0x5C in front", "\\500", ' ', 500.0L},
        {"full-width dollar sign", cp932("＄１００"), ' ', 100.0L},
        {"full-width yen sign", cp932("￥５００"), ' ', 500.0L},
        {"only the first dollar sign is removed", "$$5", ' ', 0.0L},
        {"dollar sign after the minus", "-$5", ' ', 0.0L},
        {"dollar sign at the end", "5$", ' ', 0.0L},

        {"asterisk as leading character", "*1,234", '*', 1234.0L},
        {"full-width asterisk as leading character", cp932("＊５"), '*', 5.0L},
        {"dollar sign is not the asterisk", "$1,234", '*', 0.0L},
        {"yen sign is not the asterisk", "\\500", '*', 0.0L},
        {"only one leading character is removed", "**5", '*', 0.0L},
        {"leading character only in front", "5*", '*', 0.0L},
        {"dollar leading character before a minus", "$-5", '$', -5.0L},
        {"leading minus sign removed before the number's own", "--5", '-', -5.0L},
        {"half-width katakana as leading character", "\xB1" "5", '\xB1', 5.0L},
        {"full-width katakana read as its half-width leading character", cp932("ア５"), '\xB1', 5.0L},

        {"space before", " 5", ' ', 0.0L},
        {"space after", "5 ", ' ', 0.0L},
        {"space inside", "1 234", ' ', 0.0L},
        {"ideographic space after", cp932("５　"), ' ', 0.0L},
        {"line break after", "1,234\r\n", ' ', 0.0L},
        {"tab before", "\t5", ' ', 0.0L},
        {"NUL after", std::string("5\0", 2), ' ', 0.0L},

        {"exponent", "1e3", ' ', 0.0L},
        {"two points", "1.2.3", ' ', 0.0L},
        {"minus after the digits", "5-", ' ', 0.0L},
        {"two minus signs", "--5", ' ', 0.0L},
        {"lone minus", "-", ' ', 0.0L},
        {"lone point", ".", ' ', 0.0L},
        {"point without decimals", "12.", ' ', 12.0L},
        {"point without integer digits", ".5", ' ', 0.5L},
        {"minus before a bare point and decimals", "-.5", ' ', -0.5L},
        {"beyond the range of long double", "1" + std::string(5000, '0'), ' ', 0.0L},

        {"kanji after the number", cp932("５円"), ' ', 0.0L},
        {"hiragana after the number", cp932("１２３あ"), ' ', 0.0L},
        {"full-width katakana", cp932("ア５"), ' ', 0.0L},
        {"half-width katakana", "\xB1" "5", ' ', 0.0L},
        {"circled digit", cp932("①"), ' ', 0.0L},
        {"lead byte at the end", "5\x82", ' ', 0.0L},
    };

    for (const Row& row : rows) {
        INFO(row.name);
        // CHECK carries on after a failure, so one run reports every failing row under its name.
        CHECK(exact(TextToValue(row.text, row.leadingChar)) == exact(row.value));
    }
}

// Random settings and values rendered the way the edit renders them must read back as
// the number the text shows; the corpus must reach the special texts (empty, bare minus,
// point without decimals, groups, leading characters that are digits, signs, separators,
// katakana or lead bytes).
TEST_CASE("everyRenderedTextReadsBackAsTheNumberItShows")
{
    const char leadingChars[] = {' ', '$', '\\', '*', '#', '-', '+', '.', ',', '0', '7', 'A',
                                 '\xB1', '\xDF', '\x80', '\xA0', '\xFF', '\x81', '\x82', '\xFC'};
    // A fixed seed, so every run draws the same cases and a failure repeats.
    std::mt19937_64 random(1215);
    auto chance = [&](int oneIn) { return random() % oneIn == 0; };
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };

    int empty = 0, bareMinus = 0, trailingPoint = 0, grouped = 0, withLeadingChar = 0, negatives = 0;
    const int cases = scaled(300000);
    for (int i = 0; i < cases; ++i) {
        EditDisplay edit;
        edit.maxDigits = between(1, 15);
        // fixDecimal stops at maxDigits - 1, which leaves room for one integer digit; maxDigits 1
        // allows only -1 or 0.
        edit.fixDecimal = between(-1, edit.maxDigits - 1);
        edit.putAComma = chance(2);
        edit.zeroDisplay = chance(2);
        edit.leadingChar = leadingChars[random() % std::size(leadingChars)];

        long double v = 0;
        switch (between(0, 3)) {
        case 0: // any size, from below the zero threshold to beyond the maximum
            // The exponent runs from -maxDigits-2 to maxDigits+1. For maxDigits 3, that spans from
            // below the 0.005 threshold to above the maximum 999.
            v = std::uniform_real_distribution<long double>(0, 1)(random)
                * powerOfTen(between(-edit.maxDigits - 2, edit.maxDigits + 1));
            break;
        case 1: // digits as typed: an integer of up to MaxDigits digits with a point set in
            // An integer below 10^15 is cut to maxDigits digits, and dividing sets the point. With
            // maxDigits 4, 987654321 becomes 4321, then 43.21 when divided by 10^2.
            v = std::uniform_int_distribution<long long>(0, 999999999999999LL)(random)
                % static_cast<long long>(powerOfTen(edit.maxDigits))
                / powerOfTen(between(0, edit.maxDigits));
            break;
        case 2:
            // For example, maxDigits 3 with fixDecimal 1 ends at 99.9.
            v = powerOfTen(edit.maxDigits); // clamped to the maximum
            break;
        default:
            v = 0;
        }
        // Negating 0 gives -0.0, which v < 0 does not count, so the zero case never carries a
        // sign.
        if (chance(2))
            v = -v;
        edit.setValue(v);
        // A point typed after the digits, before any decimal.
        if (edit.decimalCount == 0 && edit.digitCount < edit.maxDigits && chance(8))
            edit.pointEntered = true;

        const std::string text = edit.text();
        // Taken from the rendered text, not from v, so clamping and cutting in the render do not
        // change what the parse must match.
        const long double expected = shownNumber(edit);
        const long double parsed = TextToValue(text, edit.leadingChar);
        INFO('"', text, "\" (leading character 0x", hex({&edit.leadingChar, 1}), ")");
        REQUIRE(exact(parsed) == exact(expected));

        empty += text.empty();
        bareMinus += edit.numberText() == "-";
        trailingPoint += !text.empty() && text.back() == '.';
        // The search starts at 1, so a comma used as the leading character in front is not counted
        // as a group.
        grouped += text.find(',', 1) != std::string::npos;
        withLeadingChar += edit.leadingCharShown();
        negatives += expected < 0;
    }
    MESSAGE(cases, " rendered texts read back: ", empty, " empty, ", bareMinus, " bare minus, ", trailingPoint,
            " with a trailing point, ", grouped, " grouped, ", withLeadingChar, " with a leading character, ",
            negatives, " negative");
    // These guard the generator: if it stops reaching one of these shapes, the test fails even
    // when every read-back passed.
    CHECK(empty > 0);
    CHECK(bareMinus > 0);
    CHECK(trailingPoint > 0);
    CHECK(grouped > 0);
    CHECK(withLeadingChar > 0);
    CHECK(negatives > 0);
}

// Random byte strings weighted toward what the parser looks at: digits, separators, signs,
// currency signs, full-width digits and signs, and lone lead bytes.
TEST_CASE("randomBytesNeverThrowAndGiveAFiniteNumber")
{
    const char leadingChars[] = {' ', '$', '\\', '*', '-', ',', '.', '5', '\xB1', '\x82'};
    const char separators[] = {',', '.', '+', '-', '$', '\\', ' ', '*', 'e'};
    const unsigned char fullWidthSigns[] = {0x43, 0x44, 0x7B, 0x7C, 0x8F, 0x90, 0x5F, 0x96, 0x40};
    std::mt19937_64 random(20261215);

    int nonZero = 0;
    const int cases = scaled(2000000);
    std::string text;
    for (int i = 0; i < cases; ++i) {
        text.clear();
        // Lengths run from 0 to 64. Two-byte pairs are appended whole, so a text can end one byte
        // longer.
        const auto length = random() % 65;
        while (text.size() < length) {
            // Roughly 35% ASCII digits, 25% separators, 15% pairs led by 0x82, 10% pairs led by
            // 0x81, 5% lone 0x81 or 0x82 bytes and 5% any byte.
            const auto pick = random() % 100;
            if (pick < 35)
                text += static_cast<char>('0' + random() % 10);
            else if (pick < 60)
                text += separators[random() % std::size(separators)];
            else if (pick < 75)
                text += {'\x82', static_cast<char>(0x4F + random() % 10)};
            else if (pick < 85)
                text += {'\x81', static_cast<char>(fullWidthSigns[random() % std::size(fullWidthSigns)])};
            else if (pick < 90)
                text += static_cast<char>(0x81 + random() % 2);
            else
                text += static_cast<char>(random() % 256);
        }
        const char leadingChar = leadingChars[random() % std::size(leadingChars)];

        INFO("text ", hex(text), ", leading character 0x", hex({&leadingChar, 1}));
        long double value = 0;
        REQUIRE_NOTHROW(value = TextToValue(text, leadingChar));
        REQUIRE(std::isfinite(value));
        nonZero += value != 0;
    }
    MESSAGE(cases, " random texts, ", nonZero, " of them read as a number other than 0");
    // Shows that the generator reaches texts the parser accepts, so the checks above do not pass
    // on refusals alone.
    CHECK(nonZero > 0);
}
