/*
 * Exercises NValEditCore's numeric formatting and event handling over FakeEditHost, which has no
 * window and records text, selection, colour, messages and beeps. Most tests apply stored settings
 * with host.Read, then call SetValue or a setter and check the fields and the text; the host's
 * designing flag picks design-time behaviour, where conflicts are thrown or shown as messages
 * instead of being clamped quietly. Loaded ends the loading state: before it nothing is shown and
 * the edit's text is not read back. Table-driven cases make a fresh host for each row, and a
 * random sweep checks the invariants SetValue keeps for any value under any settings.
 */
#include "FakeEditHost.h"
#include "NValKeyEntry.h"
#include "NumberText.h"

#include "NumberTestSupport.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace voxtane;

// Messages print as their texts in a failure report.
template <>
struct doctest::StringMaker<std::vector<std::string>> {
    // Prints as {"a", "b"}; a list longer than the bare "{" already holds a message and needs a
    // separator.
    static String convert(const std::vector<std::string>& messages)
    {
        std::string list = "{";
        for (const auto& message : messages)
            list += (list.size() > 1 ? ", \"" : "\"") + message + "\"";
        return (list + "}").c_str();
    }
};

namespace {

using Settings = StoredSettings;

// Default settings except MaxDigits and FixDecimal; a FixDecimal of -1 leaves the decimals
// floating.
Settings digits(int maxDigits, int fixDecimal)
{
    Settings s;
    s.maxDigits = maxDigits;
    s.fixDecimal = fixDecimal;
    return s;
}

// The messages a setter is expected to show: none, or the one given.
std::vector<std::string> messagesOf(std::string_view message)
{
    // An empty message means the setter must show nothing.
    return message.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(message)};
}

} // namespace

TEST_CASE("construction")
{
    FakeEditHost host;
    const auto& f = host.f();
    CHECK(f.MaxDigits == 9);
    CHECK(f.FixDecimal == -1);
    CHECK(f.PrmtNegative);
    CHECK(f.PutAComma);
    CHECK(f.LeadingChar == ' ');
    CHECK(f.MinusColor == clWindowText);
    CHECK(f.PlainColor == clWindowText);
    CHECK_FALSE(f.ZeroDisplay);
    CHECK_FALSE(f.Negative);
    CHECK_FALSE(f.PointEntered);
    CHECK_FALSE(host.core.ReadOutsideText()); // no text from outside is read yet
    CHECK(f.Value == 0.0L);
    CHECK(host.textWrites == 0);

    // Loaded shows the zero as empty text; the fake counts no write for text that stays the same.
    host.core.Loaded();
    CHECK(host.text == std::string());
    CHECK(f.Value == 0.0L);
    CHECK(host.core.ReadOutsideText());
}

TEST_CASE("setValue")
{
    // DigitCount counts every digit shown, a leading zero included ("0.25" counts 3), and is zero
    // when the text shows no digit; Value keeps the input except for clamping and the sign, while
    // only the text is rounded.
    Settings zeroShown;
    zeroShown.zeroDisplay = true;
    Settings noComma;
    noComma.putAComma = false;
    Settings noNegatives;
    noNegatives.prmtNegative = false;
    Settings dollar;
    dollar.leadingChar = '$';
    Settings dollarZero = dollar;
    dollarZero.zeroDisplay = true;
    Settings fix2ZeroShown = digits(9, 2);
    fix2ZeroShown.zeroDisplay = true;
    Settings lengthField = digits(2, 0);
    lengthField.zeroDisplay = true;
    Settings countField = digits(4, 0);
    countField.zeroDisplay = true;
    countField.putAComma = false;
    // A leading byte above 0x7F must not be taken as a negative char and dropped.
    Settings highKana;
    highKana.leadingChar = static_cast<char>(0xB1);

    struct Row {
        std::string_view name;
        Settings settings;
        std::string_view input;
        std::string_view value;
        std::string_view text; // code page 932 bytes
        int digitCount;
        int decimalCount;
        bool negative;
    };
    // Worked cases: with two fixed decimals 0.004 rounds to nothing shown, while 0.005 reaches
    // 0.01; nine digits with two fixed decimals clamp at 9999999.99; under four floating digits
    // 999.96 would need five, so decimals give way one by one until 1,000 fits.
    const Row rows[] = {
        {"zero is empty", Settings{}, "0", "0", "", 0, 0, false},
        {"zero with ZeroDisplay", zeroShown, "0", "0", "0", 0, 0, false},
        {"tiny is kept but shown as zero", digits(9, 2), "0.004", "0.004", "", 0, 0, false},
        {"tiny negative is a bare minus", digits(9, 2), "-0.004", "-0.004", "-", 0, 0, true},
        {"tiny negative with ZeroDisplay", fix2ZeroShown, "-0.004", "-0.004", "-0", 0, 0, true},
        {"threshold itself is not zero", digits(9, 2), "0.005", "0.005", "0.01", 3, 2, false},
        {"largest of two digits", digits(2, 0), "99", "99", "99", 2, 0, false},
        {"too large is clamped", digits(2, 0), "100", "99", "99", 2, 0, false},
        {"huge clamps to fixed maximum", digits(9, 2), "1e12", "9999999.99", "9,999,999.99", 9, 2, false},
        {"surplus decimals only shorten the text", digits(9, 2), "1.239", "1.239", "1.24", 3, 2, false},
        {"length field rounds the text", digits(2, 0), "8.7", "8.7", "9", 1, 0, false},
        {"cut counting text keeps the value", digits(4, -1), "3.14159", "3.14159", "3.142", 4, 3, false},
        {"cut at the point drops decimals", digits(4, -1), "1234.7", "1234.7", "1,235", 4, 0, false},
        {"rounding carries into a new digit", lengthField, "9.5", "9.5", "10", 2, 0, false},
        {"a tie rounds away from zero", countField, "0.5", "0.5", "1", 1, 0, false},
        {"count field 999.5 shows four digits", countField, "999.5", "999.5", "1000", 4, 0, false},
        {"count field 9.995 shows two digits", countField, "9.995", "9.995", "10", 2, 0, false},
        {"floating decimals give way to fit", digits(4, -1), "999.96", "999.96", "1,000", 4, 0, false},
        {"floating decimals give way one at a time", digits(3, -1), "9.996", "9.996", "10.0", 3, 1, false},
        {"negatives made positive", noNegatives, "-5", "5", "5", 1, 0, false},
        {"floating decimals", Settings{}, "1234.5", "1234.5", "1,234.5", 5, 1, false},
        {"negative grouped", Settings{}, "-1234.5", "-1234.5", "-1,234.5", 5, 1, true},
        {"without grouping", noComma, "1234.5", "1234.5", "1234.5", 5, 1, false},
        {"a value below one counts its zero", Settings{}, "0.25", "0.25", "0.25", 3, 2, false},
        {"fixed decimals padded", digits(9, 2), "5", "5", "5.00", 3, 2, false},
        {"fifteen digits", digits(15, -1), "1e20", "999999999999999", "999,999,999,999,999", 15, 0, false},
        {"leading character before the minus", dollar, "-5", "-5", "$-5", 1, 0, true},
        {"leading character hidden at zero", dollar, "0", "0", "", 0, 0, false},
        {"leading character with ZeroDisplay", dollarZero, "0", "0", "$0", 0, 0, false},
        {"leading byte above 0x7F counts", highKana, "7", "7", "\xB1" "7", 1, 0, false},
        {"length field stored value", lengthField, "8", "8", "8", 1, 0, false},
        {"count field without grouping", countField, "10", "10", "10", 2, 0, false},
        {"count field thousands", countField, "9999", "9999", "9999", 4, 0, false},
    };

    for (const Row& row : rows) {
        INFO(row.name);
        FakeEditHost host;
        // Read applies the row's settings in declaration order while reading, so SetValue here is
        // the first render.
        host.Read(row.settings);
        host.core.SetValue(number(row.input));
        const auto& f = host.f();
        CHECK(f.Value == number(row.value));
        CHECK(host.text == row.text);
        CHECK(f.DigitCount == row.digitCount);
        CHECK(f.DecimalCount == row.decimalCount);
        CHECK(f.PointEntered == (row.decimalCount > 0));
        CHECK(f.Negative == row.negative);
        // After SetValue the caret sits at the end of the text with nothing selected.
        CHECK(host.selStart == static_cast<int>(host.text.size()));
        CHECK(host.selLength == 0);
        CHECK(host.core.ReadOutsideText()); // the control's own write left the reading on
    }
}

// ShownValue is the number the text stands for: rounded like the text, clamped, and zero where the
// text is empty, as 0.004 with two fixed decimals shows.
TEST_CASE("shownValueIsTheNumberAsShown")
{
    struct Row {
        std::string_view name;
        Settings settings;
        std::string_view input;
        std::string_view shown;
    };
    const Row rows[] = {
        {"length 8.7 shows 9", digits(2, 0), "8.7", "9"},
        {"count 0.5 shows 1", digits(4, 0), "0.5", "1"},
        {"count 0.49 shows 0", digits(4, 0), "0.49", "0"},
        {"negative tie away from zero", digits(2, 0), "-2.5", "-3"},
        {"tiny value shows nothing", digits(9, 2), "0.004", "0"},
        {"fixed decimals", digits(9, 2), "1.239", "1.24"},
        {"floating decimals given way", digits(4, -1), "999.96", "1000"},
        {"clamped", digits(2, 0), "150", "99"},
    };

    for (const Row& row : rows) {
        INFO(row.name);
        FakeEditHost host;
        host.Read(row.settings);
        host.core.SetValue(number(row.input));
        CHECK(host.core.ShownValue() == number(row.shown));
    }
}

// At design time a value that conflicts with the settings throws ENValEditError naming the
// settings it conflicts with, and leaves Value and text as they were; the same inputs at run time
// are clamped or rounded, as the setValue table shows.
TEST_CASE("designTimeConflictsRaise")
{
    Settings noNegatives;
    noNegatives.prmtNegative = false;

    struct Row {
        std::string_view name;
        Settings settings;
        std::string_view input;
        std::string_view message; // empty: no conflict
    };
    const Row rows[] = {
        {"negative not permitted", noNegatives, "-5", "PrmtNegative と矛盾します"},
        {"beyond the maximum", digits(2, 0), "100", "MaxDigits, FixDecimal と矛盾します"},
        {"more digits than shown", digits(4, -1), "3.14159", "MaxDigits と矛盾します"},
        {"more decimals than fixed", digits(9, 2), "1.239", "FixDecimal と矛盾します"},
        {"exactly the maximum is fine", digits(2, 0), "99", ""},
    };

    for (const Row& row : rows) {
        INFO(row.name);
        FakeEditHost host;
        host.Read(row.settings);
        host.designing = true;
        // A value that conflicts with nothing, so the text and value before each conflicting call
        // are known.
        host.core.SetValue(1);
        const std::string textBefore = host.text;

        if (row.message.empty()) {
            CHECK_NOTHROW(host.core.SetValue(number(row.input)));
            CHECK(host.f().Value == number(row.input));
            continue;
        }
        try {
            host.core.SetValue(number(row.input));
            FAIL_CHECK("no exception");
        } catch (const ENValEditError& error) {
            CHECK(std::string_view(error.what()) == row.message);
        }
        CHECK(host.f().Value == 1.0L);
        CHECK(host.text == textBefore);
    }
}

TEST_CASE("pendingPointShowsUntilDigitsAreFull")
{
    FakeEditHost host;
    NValKeyEntry entry{host.core, host};
    host.core.SetMaxDigits(3);
    host.core.Loaded();
    // With three digits allowed, the typed point stays visible while more digits could follow.
    for (char key : std::string("12."))
        entry.KeyPress(key);
    CHECK(host.text == "12.");

    // Two digits now fill MaxDigits, so re-rendering with the same counters drops the pending
    // point.
    host.core.SetMaxDigits(2);
    host.core.SetZeroDisplay(false); // shows the state again, counters as they are
    CHECK(host.text == "12");
}

TEST_CASE("unchangedTextIsNotWritten")
{
    FakeEditHost host;
    // The second SetValue and the re-render produce the same "42", so the count stays at one
    // write.
    host.core.SetValue(42);
    CHECK(host.textWrites == 1);
    host.core.SetValue(42);
    host.core.SetZeroDisplay(false); // shows the state again
    CHECK(host.textWrites == 1);
}

TEST_CASE("minusColour")
{
    FakeEditHost host;
    // MinusColor is used for any negative value, a bare minus included; PlainColor keeps the
    // colour for the rest.
    host.core.SetMinusColor(clRed);
    host.core.SetValue(-1);
    CHECK(host.fontColor == clRed);
    host.core.SetValue(1);
    CHECK(host.fontColor == clWindowText);
    host.core.SetValue(-0.0000000001L); // shown as a bare minus
    CHECK(host.fontColor == clRed);
    // The control's own change to red came back through FontChanged without being taken as the new
    // plain colour.
    CHECK(host.f().PlainColor == clWindowText);
    // The control's own changes are over: a change from outside is heard.
    host.ChangeFontColorFromOutside(clBlue);
    CHECK(host.f().PlainColor == clBlue);
}

TEST_CASE("equalColoursNeverTouchTheFont")
{
    // MinusColor starts equal to the window text colour, so a change of sign needs no font write;
    // the fake counts even equal writes, so zero means none were made.
    FakeEditHost host;
    host.core.SetValue(-1);
    host.core.SetValue(1);
    CHECK(host.colorWrites == 0);
}

TEST_CASE("colourChangedFromOutside")
{
    FakeEditHost host;
    host.core.SetMinusColor(clRed);
    host.core.SetValue(-1);
    // The value is negative, so the new colour becomes PlainColor and the font goes back to red;
    // blue returns once the value is positive.
    host.ChangeFontColorFromOutside(clBlue);
    CHECK(host.fontColor == clRed);
    CHECK(host.f().PlainColor == clBlue);
    host.core.SetValue(1);
    CHECK(host.fontColor == clBlue);
    // The control's own changes are over: a change from outside is heard.
    host.ChangeFontColorFromOutside(clBlack);
    CHECK(host.f().PlainColor == clBlack);
}

// When MinusColor was never set apart from the plain colour, a change from outside moves both, at
// run and at design time alike.
TEST_CASE("colourChangedFromOutsideWithoutMinusColour")
{
    struct Row {
        std::string_view name;
        bool designing;
    };
    const Row rows[] = {
        {"run time", false},
        {"design time", true},
    };

    for (const Row& row : rows) {
        INFO(row.name);
        FakeEditHost host;
        host.designing = row.designing;
        host.core.SetValue(-1);
        host.ChangeFontColorFromOutside(clBlue);
        CHECK(host.f().PlainColor == clBlue);
        CHECK(host.f().MinusColor == clBlue);
        CHECK(host.fontColor == clBlue);
        host.core.SetValue(1);
        CHECK(host.fontColor == clBlue);
    }
}

TEST_CASE("loadingShowsOnceAfterwards")
{
    struct Row {
        std::string_view name;
        int maxDigits;
        bool putAComma;
        int stored;
        std::string_view text;
        int digitCount;
    };
    const Row rows[] = {
        {"length field", 2, true, 8, "8", 1},
        {"count field", 4, false, 10, "10", 2},
        {"stored value beyond the digits", 2, true, 150, "99", 2},
    };

    for (const Row& row : rows) {
        INFO(row.name);
        // Stored settings arrive through the setters in declaration order.
        FakeEditHost host;
        // While reading, setters and SetValue render nothing and leave outside text unread; Loaded
        // then renders once, clamps a stored 150 under two digits to 99, and saves the value for
        // Escape.
        host.reading = true;
        host.core.SetMaxDigits(row.maxDigits);
        host.core.SetFixDecimal(0);
        host.core.SetZeroDisplay(true);
        host.core.SetValue(row.stored);
        host.core.SetPutAComma(row.putAComma);
        CHECK(host.textWrites == 0);
        CHECK_FALSE(host.core.ReadOutsideText());

        host.reading = false;
        host.core.Loaded();
        const auto& f = host.f();
        CHECK(host.text == row.text);
        CHECK(host.textWrites == 1);
        CHECK(f.DigitCount == row.digitCount);
        CHECK(f.DecimalCount == 0);
        CHECK(f.SavedValue == f.Value);
        CHECK(host.core.ReadOutsideText());
    }
}

TEST_CASE("maxDigitsSetter")
{
    struct Row {
        std::string_view name;
        bool designing;
        int fixDecimal;
        std::string_view value;
        int n;
        int maxDigits;
        std::string_view newValue;
        std::string_view text;
        std::string_view message;
    };
    // At run time MaxDigits outside 1 to 15, or not above FixDecimal, is ignored without a sound;
    // at design time each is a message and a beep. A value too long for the new digits is clamped
    // at run time but zeroed with a message at design time.
    const Row rows[] = {
        {"16 ignored at run time", false, -1, "5", 16, 9, "5", "5", ""},
        {"0 ignored at run time", false, -1, "5", 0, 9, "5", "5", ""},
        {"out of range at design time", true, -1, "5", 16, 9, "5", "5", "MaxDigits は 1 から 15 までです。"},
        {"not above FixDecimal ignored", false, 2, "5", 2, 9, "5", "5.00", ""},
        {"not above FixDecimal at design time", true, 2, "5", 2, 9, "5", "5.00", "小数桁指定と矛盾しています"},
        {"too small clamps at run time", false, -1, "12345", 3, 3, "999", "999", ""},
        {"too small zeroes at design time", true, -1, "12345", 3, 3, "0", "", "最大桁数を超えるため Value をゼロにします"},
        {"enough digits changes nothing", false, -1, "0.25", 3, 3, "0.25", "0.25", ""},
        {"fewer decimals shown", false, -1, "0.25", 2, 2, "0.25", "0.3", ""},
        {"fixed decimals are needed", false, 2, "5", 3, 3, "5", "5.00", ""},
    };

    for (const Row& row : rows) {
        INFO(row.name);
        FakeEditHost host;
        // FixDecimal and the value are set before designing is turned on, so only the MaxDigits
        // call can show a message.
        host.core.SetFixDecimal(row.fixDecimal);
        host.core.SetValue(number(row.value));
        host.designing = row.designing;
        host.core.SetMaxDigits(row.n);

        CHECK(host.f().MaxDigits == row.maxDigits);
        CHECK(host.f().Value == number(row.newValue));
        CHECK(host.text == row.text);
        CHECK(host.messages == messagesOf(row.message));
        // Every design-time message here comes with exactly one beep.
        CHECK(host.beeps == (row.message.empty() ? 0 : 1));
    }
}

TEST_CASE("fixDecimalSetter")
{
    struct Row {
        std::string_view name;
        bool designing;
        std::string_view value;
        int n;
        int fixDecimal;
        std::string_view newValue;
        std::string_view text;
        std::string_view message;
    };
    // At run time FixDecimal clamps to MaxDigits − 1 (9 becomes 8) and anything below -1 to -1,
    // but at design time 9 is refused with a message. Unlike SetValue, this setter cuts Value
    // itself toward zero: 3.456 becomes 3.4 and -2.9 becomes -2.
    const Row rows[] = {
        {"at MaxDigits clamps below it", false, "0", 9, 8, "0", "", ""},
        {"below -1 becomes -1", false, "0", -5, -1, "0", "", ""},
        {"out of range at design time", true, "0", 9, -1, "0", "", "値が不正です"},
        {"decimals cut, not rounded", false, "3.456", 1, 1, "3.4", "3.4", ""},
        {"cut reported at design time", true, "3.456", 1, 1, "3.4", "3.4", "Value の小数桁数を指定桁数に変更します"},
        {"no decimals keeps the sign", false, "-2.9", 0, 0, "-2", "-2", ""},
        {"whole number padded", false, "5", 2, 2, "5", "5.00", ""},
    };

    for (const Row& row : rows) {
        INFO(row.name);
        FakeEditHost host;
        host.core.SetValue(number(row.value));
        host.designing = row.designing;
        host.core.SetFixDecimal(row.n);

        CHECK(host.f().FixDecimal == row.fixDecimal);
        CHECK(host.f().Value == number(row.newValue));
        CHECK(host.text == row.text);
        CHECK(host.messages == messagesOf(row.message));
        // Beeps are checked only on rows that expect a message.
        if (!row.message.empty())
            CHECK(host.beeps == 1);
    }
}

TEST_CASE("fixDecimalFloatingKeepsText")
{
    FakeEditHost host;
    host.core.SetFixDecimal(2);
    host.core.SetValue(5);
    CHECK(host.text == "5.00");
    // Going back to floating decimals leaves the padded "5.00" as it was.
    host.core.SetFixDecimal(-1);
    CHECK(host.text == "5.00");
}

TEST_CASE("prmtNegativeSetter")
{
    FakeEditHost host;
    host.core.SetValue(-3);
    // Forbidding negatives turns -3 into 3 silently at run time; at design time it shows a
    // message, but unlike the digit setters it does not beep.
    host.core.SetPrmtNegative(false);
    CHECK(host.f().Value == 3.0L);
    CHECK_FALSE(host.f().Negative);
    CHECK(host.text == "3");
    CHECK(host.messages.empty());

    FakeEditHost designed;
    designed.core.SetValue(-3);
    designed.designing = true;
    designed.core.SetPrmtNegative(false);
    CHECK(designed.f().Value == 3.0L);
    CHECK(designed.messages == std::vector<std::string>{"Value を正の数に変換します"});
    CHECK(designed.beeps == 0);
}

TEST_CASE("leadingCharSetter")
{
    FakeEditHost host;
    // A tab is refused as leading character and the space stays.
    host.core.SetLeadingChar('\t');
    CHECK(host.f().LeadingChar == ' ');
    host.core.SetValue(5);
    host.core.SetLeadingChar('$');
    CHECK(host.text == "$5");

    FakeEditHost orphan;
    orphan.hasParent = false;
    orphan.core.SetValue(5);
    const int writes = orphan.textWrites;
    // Without a parent, the new leading character is stored but the text is not rendered again.
    orphan.core.SetLeadingChar('$');
    CHECK(orphan.f().LeadingChar == '$');
    CHECK(orphan.textWrites == writes);
    CHECK(orphan.text == "5");
}

TEST_CASE("putACommaSetter")
{
    FakeEditHost host;
    host.core.SetValue(1234567);
    CHECK(host.text == "1,234,567");
    host.core.SetPutAComma(false);
    CHECK(host.text == "1234567");
    host.core.SetPutAComma(true);
    CHECK(host.text == "1,234,567");
}

TEST_CASE("zeroDisplaySetterDoesNotNormalise")
{
    FakeEditHost host;
    // Counters stay at zero, so the re-render shows "0" while the stored 0.25 is kept.
    host.core.StoreEntry({.Value = 0.25L}); // stored as keystroke entry would, counters left at zero
    host.core.SetZeroDisplay(true);
    CHECK(host.f().Value == 0.25L);
    CHECK(host.text == "0");
}

// Whatever value arrives under whatever settings, at run time SetValue never throws, keeps
// the invariants, and the text shows the value rounded to DecimalCount decimals.
TEST_CASE("anyValueKeepsTheInvariants")
{
    // A fixed seed, so a failing case comes back on the next run.
    std::mt19937_64 random(20261215);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const char leadingChars[] = {' ', '$', '\\', '*', static_cast<char>(0xB1)};
    int cases = 0;

    for (int i = 0; i < 20000; ++i, ++cases) {
        Settings s;
        s.maxDigits = pick(1, 15);
        // FixDecimal stays below MaxDigits, the range its setter allows.
        s.fixDecimal = pick(-1, s.maxDigits - 1);
        s.prmtNegative = pick(0, 1);
        s.zeroDisplay = pick(0, 1);
        s.putAComma = pick(0, 1);
        s.leadingChar = leadingChars[pick(0, 4)];
        FakeEditHost host;
        host.Read(s);
        const auto& f = host.f();
        const long double mantissa = std::uniform_real_distribution<long double>(-10, 10)(random);
        // One value in ten is zero; the rest range from about 2^-60 to 10·2^60, from far below any
        // shown decimal to far beyond fifteen digits.
        const long double v = std::ldexp(mantissa, pick(-60, 60)) * (pick(0, 9) == 0 ? 0 : 1);

        host.core.SetValue(v);

        INFO(exact(v), " M", f.MaxDigits, " F", f.FixDecimal, " text ", host.text);
        REQUIRE(f.PointEntered == (f.DecimalCount > 0));
        REQUIRE(f.DigitCount <= f.MaxDigits);
        REQUIRE((!(f.Value < 0) || f.Negative));
        REQUIRE((!f.Negative || f.PrmtNegative));
        if (f.FixDecimal >= 0 && f.DigitCount > 0)
            REQUIRE(f.DecimalCount == f.FixDecimal);

        // Read the number the text shows.
        std::string shown = host.text;
        if (!shown.empty() && static_cast<unsigned char>(f.LeadingChar) > ' ' && shown.front() == f.LeadingChar)
            shown.erase(0, 1);
        const auto point = shown.find('.');
        const std::string integerPart = shown.substr(0, point);
        // More than four characters, so that a minus and three digits may stand ungrouped, means a
        // comma must be present when grouping is on.
        if (f.PutAComma && integerPart.size() > 4)
            REQUIRE(integerPart.find(',') != std::string::npos);
        std::erase(shown, ',');
        const std::size_t digitsShown = std::count_if(shown.begin(), shown.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
        // The text never shows more digits than MaxDigits allows.
        REQUIRE(digitsShown <= static_cast<std::size_t>(std::max(f.MaxDigits, 1)));
        if (f.DigitCount > 0)
            REQUIRE(digitsShown == static_cast<std::size_t>(f.DigitCount));
        const std::size_t decimalsShown = point == std::string::npos ? 0 : shown.size() - shown.find('.') - 1;
        REQUIRE(decimalsShown == static_cast<std::size_t>(f.DecimalCount));

        const auto read = StrToFloat(shown);
        // Only an empty text or a bare minus fails to parse, and then DigitCount is zero.
        if (!read) {
            REQUIRE((shown.empty() || shown == "-"));
            REQUIRE(f.DigitCount == 0);
            continue;
        }
        const long double step = std::pow(10.0L, -f.DecimalCount);
        // The text is Value rounded to DecimalCount places: with two decimals, step 0.01, the
        // shown number may differ from Value by at most 0.005, plus a relative slack of 1e-12 for
        // long double rounding.
        REQUIRE(std::fabs(*read - f.Value) <= step / 2 * (1 + 1e-12L));
    }
    MESSAGE(cases, " random values checked");
}

// The focus arriving saves the value for Escape; by keyboard it selects the whole text
// unless AutoSelect is off, and a mouse press that brought it counts only for that arrival.
TEST_CASE("focusInSavesAndMaySelectAll")
{
    struct Row {
        std::string_view name;
        bool autoSelect;
        bool byMouse;
        bool selectsAll;
    };
    const Row rows[] = {
        {"by keyboard", true, false, true},
        {"by keyboard without AutoSelect", false, false, false},
        {"by a mouse press", true, true, false},
    };

    for (const Row& row : rows) {
        INFO(row.name);
        FakeEditHost host;
        host.core.SetAutoSelect(row.autoSelect);
        host.core.Loaded();
        host.core.SetValue(1234);
        // SetValue does not save; only the arrival of focus stores the value Escape goes back to.
        REQUIRE(host.f().SavedValue == 0.0L);
        if (row.byMouse)
            host.core.MouseActivate();

        // FocusIn reports whether it selected the whole text; a preceding mouse press keeps it
        // from selecting.
        CHECK(host.core.FocusIn() == row.selectsAll);
        CHECK(host.f().SavedValue == 1234.0L);
        CHECK(host.selLength == (row.selectsAll ? 5 : 0)); // "1,234"
        CHECK(host.selStart == (row.selectsAll ? 0 : 5));
        // Without a new press, the next arrival selects all whenever AutoSelect is on.
        CHECK(host.core.FocusIn() == row.autoSelect); // the press counted for one arrival
    }
}

TEST_CASE("focusOutSavesAndRendersAfresh")
{
    FakeEditHost host;
    NValKeyEntry entry{host.core, host};
    host.core.Loaded();
    host.core.MouseActivate();
    for (char key : std::string("12."))
        entry.KeyPress(key);
    REQUIRE(host.text == "12.");

    // Leaving renders afresh from Value, so the pending point goes, the value is saved, and the
    // earlier mouse press no longer counts.
    host.core.FocusOut();
    CHECK(host.text == "12");
    CHECK_FALSE(host.f().PointEntered);
    CHECK(host.f().SavedValue == 12.0L);
    CHECK(host.core.FocusIn()); // the press before is forgotten
}

// A released button leaves the caret at the end; a selection of the whole text stays, and
// after a double click the word it selected stays, for that release only.
TEST_CASE("mouseButtonUpLeavesTheCaretAtTheEnd")
{
    struct Row {
        std::string_view name;
        int selStart;
        int selLength;
        bool doubleClick;
        int newStart;
        int newLength;
    };
    // Any partial selection or inner caret moves to the end of "1,234" (position 5); a full
    // selection stays, and so does the word a double click selected, for that one release.
    const Row rows[] = {
        {"caret inside", 2, 0, false, 5, 0},
        {"part selected", 1, 3, false, 5, 0},
        {"all selected", 0, 5, false, 0, 5},
        {"after a double click", 2, 3, true, 2, 3},
    };

    for (const Row& row : rows) {
        INFO(row.name);
        FakeEditHost host;
        host.core.Loaded();
        host.core.SetValue(1234); // "1,234"
        host.selStart = row.selStart;
        host.selLength = row.selLength;
        if (row.doubleClick)
            host.core.DoubleClick();

        host.core.MouseButtonUp();
        CHECK(host.selStart == row.newStart);
        CHECK(host.selLength == row.newLength);

        host.selStart = 1;
        // The double click has been used up, so this release moves the caret to the end.
        host.core.MouseButtonUp(); // the next release is an ordinary one
        CHECK(host.selStart == 5);
    }
}

TEST_CASE("pasteTakesTheWholeValue")
{
    struct Row {
        std::string_view name;
        std::optional<std::string> clipboard;
        std::string_view value;
        std::string_view text;
    };
    // Paste replaces the whole value with the number the clipboard text holds, full-width digits
    // in code page 932 included; text with no number, or no clipboard text at all, gives zero and
    // an empty field.
    const Row rows[] = {
        {"a number", std::string("1,234"), "1234", "1,234"},
        {"full-width digits", std::string("\x82\x54\x82\x55"), "56", "56"},
        {"no number in the text", std::string("abc"), "0", ""},
        {"no text at all", std::nullopt, "0", ""},
    };

    for (const Row& row : rows) {
        INFO(row.name);
        FakeEditHost host;
        host.core.Loaded();
        host.core.SetValue(7);
        host.core.Paste(row.clipboard);
        CHECK(host.f().Value == number(row.value));
        CHECK(host.text == row.text);
    }
}

// The edit's own events never throw: at design time a conflict they meet is shown.
TEST_CASE("eventsShowDesignTimeConflicts")
{
    FakeEditHost host;
    NValKeyEntry entry{host.core, host};
    host.core.Loaded();
    host.core.SetValue(-5);
    host.core.FocusIn(); // -5 saved for Escape
    host.designing = true;
    // This design-time change makes the saved -5 a conflict; its own message is cleared so that
    // only the events' messages are counted.
    host.core.SetPrmtNegative(false);
    host.messages.clear();

    CHECK_NOTHROW(host.core.Paste(std::string("-3")));
    CHECK_NOTHROW(entry.KeyDown(Key::Escape));
    // The pasted -3 and the Escape back to -5 each conflict, and each is shown as a message
    // instead of thrown, leaving the 5 from the setter.
    CHECK(host.messages == std::vector<std::string>(2, "PrmtNegative と矛盾します"));
    CHECK(host.f().Value == 5.0L);
}

TEST_CASE("outsideTextIsReadOnceAValueIsShown")
{
    FakeEditHost host;
    host.text = "1,234";
    // Before Loaded, text from outside is not read and Value stays zero.
    CHECK_FALSE(host.core.ReadOutsideText());
    CHECK(host.f().Value == 0.0L);

    host.core.Loaded();
    host.text = "1,234";
    // After Loaded, the outside text is parsed and grouping commas are accepted: "1,234" gives
    // 1234.
    CHECK(host.core.ReadOutsideText());
    CHECK(host.f().Value == 1234.0L);

    FakeEditHost orphan;
    orphan.core.Loaded();
    // Without a parent, outside text is not read even after loading.
    orphan.hasParent = false;
    orphan.text = "5";
    CHECK_FALSE(orphan.core.ReadOutsideText());
    CHECK(orphan.f().Value == 0.0L);
}

// The host hears of a new value once, also when the text stays the same.
TEST_CASE("valueChangesAreReportedOnce")
{
    FakeEditHost host;
    host.core.SetMaxDigits(2);
    host.core.SetFixDecimal(0);
    // The setters may have reported already, so counting starts here.
    host.valueChanges = 0;

    host.core.SetValue(8.7L);
    CHECK(host.valueChanges == 1);
    host.core.SetValue(8.7L);
    host.core.SetZeroDisplay(false); // stores the same value again
    CHECK(host.valueChanges == 1);
    // The new value shows the same "9", but it is a new value and is reported.
    host.core.SetValue(9.2L); // shows 9 as before
    CHECK(host.text == "9");
    CHECK(host.valueChanges == 2);
    host.core.SetValue(0);
    CHECK(host.valueChanges == 3);
}
