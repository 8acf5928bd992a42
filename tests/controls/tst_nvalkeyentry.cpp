// Calculator-style keystroke entry without a window: key sequences against the entry
// counters, the rendered text and the beeps.
#include "FakeEditHost.h"
#include "NValKeyEntry.h"
#include "NumberText.h"

#include "NumberTestSupport.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace voxtane;

namespace {

struct Settings : StoredSettings {
    bool readOnly = false;
};

Settings digits(int maxDigits, int fixDecimal)
{
    Settings s;
    s.maxDigits = maxDigits;
    s.fixDecimal = fixDecimal;
    return s;
}

// The key-down key a test table names in braces.
Key keyDownNamed(std::string_view name)
{
    static const struct {
        std::string_view name;
        Key key;
    } keys[] = {{"BS", Key::Back}, {"DEL", Key::Delete}, {"ESC", Key::Escape}, {"HOME", Key::Home}, {"LEFT", Key::Left}};
    for (const auto& key : keys) {
        if (key.name == name)
            return key.key;
    }
    throw std::invalid_argument("unknown key in test table: " + std::string(name));
}

// A control with the entry on top of a windowless edit.
struct Entry {
    FakeEditHost host;
    NValKeyEntry entry{host.core, host};

    explicit Entry(const Settings& s = {})
    {
        host.Read(s);
        host.core.Loaded();
        host.readOnly = s.readOnly;
    }

    // The value the control had when a click gave it the focus, which Escape brings back;
    // the caret at the end, nothing selected.
    void start(long double value)
    {
        host.core.SetValue(value);
        focusByClick();
    }

    void focusByClick()
    {
        host.core.MouseActivate();
        host.core.FocusIn();
        host.core.MouseButtonUp();
    }

    // Typed characters, and key-down keys in braces: {BS} {DEL} {ESC} {HOME} {LEFT}.
    void type(std::string_view keys)
    {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == '{') {
                const std::size_t end = keys.find('}', i);
                entry.KeyDown(keyDownNamed(keys.substr(i + 1, end - i - 1)));
                i = end;
            } else {
                char key = keys[i];
                entry.KeyPress(key);
            }
        }
    }

    const NValEditFields& f() { return host.f(); }
};

} // namespace

TEST_CASE("keySequences")
{
    Settings zeroShown;
    zeroShown.zeroDisplay = true;
    Settings noNegatives;
    noNegatives.prmtNegative = false;
    Settings delAll;
    delAll.delAllClear = true;
    Settings readOnly;
    readOnly.readOnly = true;
    const Settings lengthField = digits(2, 0);
    const Settings countField = digits(4, 0);

    struct Row {
        std::string_view name;
        Settings settings;
        std::string_view start; // value at focus gain; Escape brings it back
        std::string_view keys;
        std::string_view text;
        std::string_view value;
        int digitCount;
        int decimalCount;
        bool pointEntered;
        bool negative;
        int beeps;
    };
    const Row rows[] = {
        // The minus key and negative zero.
        {"lone minus", {}, "0", "-", "-", "0", 0, 0, false, true, 0},
        {"lone minus with ZeroDisplay", zeroShown, "0", "-", "-0", "0", 0, 0, false, true, 0},
        {"minus then digit", {}, "0", "-5", "-5", "-5", 1, 0, false, true, 0},
        {"second minus flips back", {}, "0", "-5-", "5", "5", 1, 0, false, false, 0},
        {"minus twice on empty", {}, "0", "--", "", "0", 0, 0, false, false, 0},
        {"minus flips a decimal entry", {}, "0", "1.5-", "-1.5", "-1.5", 2, 1, true, true, 0},
        {"minus at a pending point", {}, "0", "12.-", "-12.", "-12", 2, 0, true, true, 0},
        {"minus, zero, minus, point stays positive", {}, "0", "-0-.", "0.", "0", 1, 0, true, false, 0},
        {"negative zero from outside then point", {}, "-0", ".", "0.", "0", 1, 0, true, false, 0},
        {"PrmtNegative off beeps", noNegatives, "0", "5-", "5", "5", 1, 0, false, false, 1},

        // Digits.
        {"zero into empty counts nothing", {}, "0", "0", "", "0", 0, 0, false, false, 0},
        {"zero into empty with ZeroDisplay", zeroShown, "0", "0", "0", "0", 0, 0, false, false, 0},
        {"zero then seven", {}, "0", "07", "7", "7", 1, 0, false, false, 0},
        {"grouped as typed", {}, "0", "1234567", "1,234,567", "1234567", 7, 0, false, false, 0},
        {"minus, zero, digit", {}, "0", "-05", "-5", "-5", 1, 0, false, true, 0},
        {"length field refuses a third digit", lengthField, "85", "6", "85", "85", 2, 0, false, false, 1},
        {"MaxDigits 5 FixDecimal 2 integer limit", digits(5, 2), "0", "1234", "123", "123", 3, 0, false, false, 1},
        {"MaxDigits 5 FixDecimal 2 decimal limit", digits(5, 2), "0", "123.456", "123.45", "123.45", 5, 2, true, false, 1},
        {"FixDecimal 2 allows two decimals", digits(9, 2), "0", "7.25", "7.25", "7.25", 3, 2, true, false, 0},
        {"all fifteen digits", digits(15, -1), "0", "1234567890123456", "123,456,789,012,345",
            "123456789012345", 15, 0, false, false, 1},
        {"value 2.7 shown as 3 then 4", lengthField, "2.7", "4", "34", "34", 2, 0, false, false, 0},
        {"refused digit still rounds", digits(1, 0), "2.7", "4", "3", "3", 1, 0, false, false, 1},
        {"negative value rounds away from zero", lengthField, "-2.5", "1", "-31", "-31", 2, 0, false, true, 0},

        // A start that the text shows rounded into one more digit: that digit counts.
        {"length field shows 9.5 as 10, then 6", lengthField, "9.5", "6", "10", "10", 2, 0, false, false, 1},
        {"count field shows 999.5 as 1,000, then 5", countField, "999.5", "5", "1,000", "1000", 4, 0, false, false, 1},
        {"count field shows 9.995 as 10, then 1 1 2", countField, "9.995", "112", "1,011", "1011", 4, 0, false, false, 1},
        {"floating 999.96 shows 1,000, then 5", digits(4, -1), "999.96", "5", "1,000", "1000", 4, 0, false, false, 1},
        {"floating 999.96 has no room for a point", digits(4, -1), "999.96", ".", "1,000", "999.96", 4, 0, false, false, 1},

        // The point key.
        {"pending point on empty", {}, "0", ".", "0.", "0", 1, 0, true, false, 0},
        {"point then digit", {}, "0", ".5", "0.5", "0.5", 2, 1, true, false, 0},
        {"1.0 keeps its zero", {}, "0", "1.0", "1.0", "1", 2, 1, true, false, 0},
        {"1.01", {}, "0", "1.01", "1.01", "1.01", 3, 2, true, false, 0},
        {"0.05", {}, "0", ".05", "0.05", "0.05", 3, 2, true, false, 0},
        {"minus then point", {}, "0", "-.5", "-0.5", "-0.5", 2, 1, true, true, 0},
        {"FixDecimal 0 refuses the point", lengthField, "0", "5.", "5", "5", 1, 0, false, false, 1},
        {"second point beeps", {}, "0", "1..", "1.", "1", 1, 0, true, false, 1},
        {"point after decimals beeps", {}, "0", "1.5.", "1.5", "1.5", 2, 1, true, false, 1},
        {"point with no room left", digits(3, -1), "0", "123.", "123", "123", 3, 0, false, false, 1},
        {"MaxDigits 1 pending point hides", digits(1, -1), "0", ".", "0", "0", 1, 0, true, false, 0},
        {"MaxDigits 1 refuses the decimal", digits(1, -1), "0", ".5", "0", "0", 1, 0, true, false, 1},

        // Backspace.
        {"backspace over a pending point", {}, "0", "12.{BS}", "1", "1", 1, 0, false, false, 0},
        {"backspace to a pending point", {}, "0", "1.25{BS}{BS}", "1.", "1", 1, 0, true, false, 0},
        {"backspace three times from 1.25", {}, "0", "1.25{BS}{BS}{BS}", "", "0", 0, 0, false, false, 0},
        {"backspace on -12", {}, "0", "-12{BS}", "-1", "-1", 1, 0, false, true, 0},
        {"backspace twice on -12", {}, "0", "-12{BS}{BS}", "", "0", 0, 0, false, false, 0},
        {"backspace on -12 then minus", {}, "0", "-12{BS}-", "1", "1", 1, 0, false, false, 0},
        {"backspace on lone minus", {}, "0", "-{BS}", "", "0", 0, 0, false, false, 0},
        {"backspace keeps the minus of -0.5", {}, "0", "-.5{BS}", "-0.", "0", 1, 0, true, true, 0},
        {"backspace on fixed decimals", digits(9, 2), "3.5", "{BS}", "3.5", "3.5", 2, 1, true, false, 0},
        {"backspace on empty", {}, "0", "{BS}", "", "0", 0, 0, false, false, 0},

        // Selection from Home, then a key starts a fresh entry.
        {"selection then digit", {}, "-12", "{HOME}5", "5", "5", 1, 0, false, false, 0},
        {"selection then minus", {}, "-12", "{HOME}-", "-", "0", 0, 0, false, true, 0},
        {"selection then point keeps the minus", {}, "-12", "{HOME}.", "-0.", "0", 1, 0, true, true, 0},
        {"selection then backspace", {}, "12.5", "{HOME}{BS}", "", "0", 0, 0, false, false, 0},

        // Delete.
        {"delete without selection does nothing", {}, "12", "{DEL}", "12", "12", 2, 0, false, false, 0},
        {"delete with DelAllClear", delAll, "-12", "{DEL}", "", "0", 0, 0, false, false, 0},
        {"delete with selection", {}, "-12", "{HOME}{DEL}", "", "0", 0, 0, false, false, 0},

        // Escape, Left.
        {"escape brings back the start", {}, "-7.5", "{HOME}123{ESC}", "-7.5", "-7.5", 2, 1, true, true, 0},
        {"escape shows the start normalised", {}, "12", "{BS}.{ESC}", "12", "12", 2, 0, false, false, 0},
        {"left does nothing", {}, "12", "{LEFT}3", "123", "123", 3, 0, false, false, 0},

        // ReadOnly: no key changes the value, and nothing beeps.
        {"read-only drops characters", readOnly, "12", "5-.,", "12", "12", 2, 0, false, false, 0},
        {"read-only ignores editing keys", readOnly, "12", "{BS}{DEL}{ESC}", "12", "12", 2, 0, false, false, 0},

        // Characters that are no keys of the entry.
        {"other characters dropped silently", {}, "0", "1, +a\b\r\x1b" "2", "12", "12", 2, 0, false, false, 0},
    };

    for (const Row& row : rows) {
        INFO(row.name);
        Entry e(row.settings);
        e.start(number(row.start));
        e.type(row.keys);

        CHECK(e.host.text == row.text);
        CHECK(e.f().Value == number(row.value));
        CHECK(e.f().DigitCount == row.digitCount);
        CHECK(e.f().DecimalCount == row.decimalCount);
        CHECK(e.f().PointEntered == row.pointEntered);
        CHECK(e.f().Negative == row.negative);
        CHECK(e.host.beeps == row.beeps);
        CHECK(e.host.messages.empty());
        if (!row.settings.readOnly) {
            // Each accepted key renders, which leaves the caret at the end, nothing selected.
            CHECK(e.host.selStart == static_cast<int>(e.host.text.size()));
            CHECK(e.host.selLength == 0);
        }
    }
}

TEST_CASE("loneMinusIsNegativeZero")
{
    Entry e;
    e.type("-");
    CHECK(e.f().Value == 0.0L);
    CHECK(std::signbit(e.f().Value));
    e.type("5");
    CHECK(e.f().Value == -5.0L);
}

// A refused key changes only what the refusal table names and leaves the screen alone.
TEST_CASE("refusalsDoNotRender")
{
    Settings noNegatives;
    noNegatives.prmtNegative = false;

    struct Row {
        std::string_view name;
        Settings settings;
        std::string_view start;
        std::string_view keys;
        std::string_view refused;
        std::string_view value;
        int digitCount;
        int decimalCount;
    };
    const Row rows[] = {
        {"minus not permitted", noNegatives, "0", "12", "-", "12", 2, 0},
        {"point with FixDecimal 0", digits(4, 0), "0", "12", ".", "12", 2, 0},
        {"point with no room", digits(2, -1), "0", "12", ".", "12", 2, 0},
        {"digit beyond MaxDigits rounds Value", digits(1, 0), "2.7", "", "4", "3", 1, 0},
        {"decimal beyond MaxDigits", digits(3, -1), "0", "1.23", "4", "1.23", 3, 2},
        {"integer digit beyond the fixed share", digits(5, 2), "0", "123", "4", "123", 3, 0},
        {"decimal beyond FixDecimal", digits(5, 1), "0", "1.2", "3", "1.2", 2, 1},
    };

    for (const Row& row : rows) {
        INFO(row.name);
        Entry e(row.settings);
        e.start(number(row.start));
        e.type(row.keys);
        const std::string textBefore = e.host.text;
        const int writesBefore = e.host.textWrites;
        const int beepsBefore = e.host.beeps;

        e.type(row.refused);
        CHECK(e.host.beeps == beepsBefore + 1);
        CHECK(e.host.textWrites == writesBefore);
        CHECK(e.host.text == textBefore);
        CHECK(e.f().Value == number(row.value));
        CHECK(e.f().DigitCount == row.digitCount);
        CHECK(e.f().DecimalCount == row.decimalCount);
    }
}

TEST_CASE("characterFilter")
{
    struct Row {
        std::string_view name;
        int key;
        bool readOnly;
        int left;
    };
    const Row rows[] = {
        {"Ctrl+C goes on", 3, false, 3},
        {"Ctrl+C goes on when read-only", 3, true, 3},
        {"Ctrl+V goes on", 22, false, 22},
        {"Ctrl+X goes on", 24, false, 24},
        {"Ctrl+Z goes on", 26, false, 26},
        {"Ctrl+V dropped when read-only", 22, true, 0},
        {"Ctrl+X dropped when read-only", 24, true, 0},
        {"Ctrl+Z dropped when read-only", 26, true, 0},
        {"Ctrl+A dropped", 1, false, 0},
        {"digit dropped after handling", int('5'), false, 0},
        {"backspace character dropped", 8, false, 0},
        {"lead byte dropped", 0x82, false, 0},
        {"half-width katakana dropped", 0xB1, false, 0},
    };

    for (const Row& row : rows) {
        INFO(row.name);
        Settings s;
        s.readOnly = row.readOnly;
        Entry e(s);
        char c = static_cast<char>(row.key);
        e.entry.KeyPress(c);
        CHECK(static_cast<int>(static_cast<unsigned char>(c)) == row.left);
        CHECK(e.host.beeps == 0);
    }
}

TEST_CASE("keyDownTable")
{
    struct Row {
        std::string_view name;
        Key key;
        bool enterNext;
        bool arrowNext;
        bool readOnly;
        bool kept;
        std::string_view focusMoves; // n: next control, p: previous
    };
    const Row rows[] = {
        {"Enter passed on", Key::Return, false, false, false, false, ""},
        {"Enter with EnterNext", Key::Return, true, false, false, true, "n"},
        {"Enter with EnterNext, read-only", Key::Return, true, false, true, true, "n"},
        {"Up passed on", Key::Up, false, false, false, false, ""},
        {"Down passed on", Key::Down, false, false, false, false, ""},
        {"Up with ArrowNext", Key::Up, false, true, false, true, "p"},
        {"Down with ArrowNext", Key::Down, false, true, false, true, "n"},
        {"Down with ArrowNext, read-only", Key::Down, false, true, true, true, "n"},
        {"ArrowNext leaves Enter alone", Key::Return, false, true, false, false, ""},
        {"Backspace kept", Key::Back, false, false, false, true, ""},
        {"Backspace kept when read-only", Key::Back, false, false, true, true, ""},
        {"Delete kept", Key::Delete, false, false, false, true, ""},
        {"Escape kept", Key::Escape, false, false, false, true, ""},
        {"Home kept", Key::Home, false, false, false, true, ""},
        {"Left kept", Key::Left, false, false, false, true, ""},
        {"Right passed on", Key::Right, true, true, false, false, ""},
        {"End passed on", Key::End, true, true, false, false, ""},
        {"Insert passed on", Key::Insert, true, true, false, false, ""},
        {"F1 passed on", static_cast<Key>(0x70), true, true, false, false, ""}, // a virtual key as Win32 passes it
        {"a key without a code passed on", Key::None, true, true, false, false, ""},
    };

    for (const Row& row : rows) {
        INFO(row.name);
        Settings s;
        s.readOnly = row.readOnly;
        s.enterNext = row.enterNext;
        s.arrowNext = row.arrowNext;
        Entry e(s);
        e.start(12);
        const int writesBefore = e.host.textWrites;

        CHECK(e.entry.KeepsKey(row.key, WindowKeys{}) == row.kept);
        CHECK(e.entry.KeyDown(row.key) == row.kept);
        std::string moves;
        for (bool previous : e.host.focusMoves)
            moves += previous ? 'p' : 'n';
        CHECK(moves == row.focusMoves);
        if (!row.kept) // a key passed on is left entirely to the edit
            CHECK(e.host.textWrites == writesBefore);
    }
}

// Enter and Escape go to a window that takes them before the field, unless EnterNext makes
// the field want every key; a key the window gets first is never the field's.
TEST_CASE("windowTakesEnterAndEscapeFirst")
{
    const WindowKeys defaultButton{.takesEnter = true};
    const WindowKeys dialog{.takesEnter = true, .takesEscape = true};
    struct Row {
        std::string_view name;
        Key key;
        WindowKeys window;
        bool enterNext;
        bool offered;
        bool kept;
    };
    const Row rows[] = {
        {"Enter to the default button", Key::Return, defaultButton, false, true, false},
        {"Enter with no default button passed on", Key::Return, WindowKeys{}, false, false, false},
        {"Enter with EnterNext kept from the button", Key::Return, defaultButton, true, false, true},
        {"Escape to a dialog", Key::Escape, dialog, false, true, false},
        {"Escape kept in a window without cancel", Key::Escape, defaultButton, false, false, true},
        {"Escape with EnterNext kept from a dialog", Key::Escape, dialog, true, false, true},
        {"Home kept in a dialog", Key::Home, dialog, false, false, true},
        {"Down passed on in a dialog", Key::Down, dialog, false, false, false},
    };

    for (const Row& row : rows) {
        INFO(row.name);
        Settings s;
        s.enterNext = row.enterNext;
        const Entry e(s);
        CHECK(e.entry.OfferedToWindow(row.key, row.window) == row.offered);
        CHECK(e.entry.KeepsKey(row.key, row.window) == row.kept);
    }
}

TEST_CASE("homeSelectsAllEvenReadOnly")
{
    Settings s;
    s.readOnly = true;
    Entry e(s);
    e.start(-1234);
    CHECK(e.entry.KeyDown(Key::Home));
    CHECK(e.host.selStart == 0);
    CHECK(e.host.selLength == 6); // "-1,234"
    CHECK(e.f().Value == -1234.0L);
}

TEST_CASE("entryText")
{
    CHECK(NValKeyEntry::FixedEntryText(12.5L, 3, 1) == "12.5");
    CHECK(NValKeyEntry::FixedEntryText(-1.25L, 2, 1) == "-1.3");
    CHECK(NValKeyEntry::FixedEntryText(7, 4, 0) == "7   ");
    CHECK(NValKeyEntry::FixedEntryText(1234567.0L, 2, 0) == "1234567");
}

namespace {

long double maxMagnitude(int maxDigits, int fixDecimal)
{
    return fixDecimal < 0 ? std::pow(10.0L, maxDigits) - 1 : std::pow(10.0L, maxDigits - fixDecimal) - std::pow(10.0L, -fixDecimal);
}

// A start whose text may show it rounded up: a run of nines and a fraction that rounds up,
// ties, or stays just under the maximum; some go beyond it.
std::string roundingStart(const std::function<int(int, int)>& pick, int maxDigits)
{
    static const char* const fractions[] = {"5", "95", "995", "9996", "49", "05", "005", "999999999", "9999999999999"};
    std::string text = pick(0, 3) == 0 ? "-" : "";
    text += pick(0, 4) == 0 ? "0" : std::string(static_cast<std::size_t>(pick(1, maxDigits + 1)), '9');
    return text + "." + fractions[pick(0, std::size(fractions) - 1)];
}

} // namespace

// Random key sequences under random settings, from an empty entry or from a value set by
// the program or pasted, whose text may show it rounded; after every key the entry
// invariants hold, the text shows at most MaxDigits digits and the magnitude stays within
// the maximum, and the text is the control's own rendering of its state.
TEST_CASE("randomKeySequencesKeepTheInvariants")
{
    std::mt19937_64 random(20261216);
    const std::function<int(int, int)> pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const int sequences = 20000;
    long long keys = 0;

    for (int sequence = 0; sequence < sequences; ++sequence) {
        Settings s = digits(pick(1, 15), -1);
        s.fixDecimal = pick(-1, s.maxDigits - 1);
        s.prmtNegative = pick(0, 3) != 0;
        s.delAllClear = pick(0, 1);
        s.zeroDisplay = pick(0, 1);
        s.putAComma = pick(0, 1);
        Entry e(s);
        Entry renderer(s); // renders a state of e without touching e
        std::string history;

        // Half the sequences start from a value that keeps digits its text does not show;
        // a value the keys built reads back from its own text.
        const bool typedOnly = pick(0, 1) == 0;
        if (!typedOnly) {
            const std::string start = roundingStart(pick, s.maxDigits);
            if (pick(0, 1) == 0) {
                history = "SetValue " + start + " ";
                e.start(number(start));
            } else {
                history = "paste " + start + " ";
                e.host.core.Paste(start);
                e.focusByClick();
            }
        }

        const int length = pick(1, 80);
        for (int k = 0; k < length; ++k, ++keys) {
            static const char* const others[] = {"-", "-", ".", ".", "{BS}", "{BS}", "{BS}", "{DEL}",
                                                 "{ESC}", "{HOME}", "{LEFT}", "~", "~", "~"};
            const int choice = pick(0, 29);
            const std::string key = choice < 16 ? std::string(1, static_cast<char>('0' + choice % 10)) : others[choice - 16];
            history += key;
            if (key == "~") {
                // The focus leaves and comes back: the value is applied afresh and saved.
                e.host.core.FocusOut();
                e.focusByClick();
            } else {
                e.type(key);
            }

            const auto& f = e.f();
            INFO("M", s.maxDigits, " F", s.fixDecimal, std::string_view(s.prmtNegative ? "" : " no negatives"),
                 " keys ", history, " text ", e.host.text);

            if (typedOnly) {
                const auto readBack = StrToFloat(FormatFixed(f.Value, f.DecimalCount));
                REQUIRE((readBack && *readBack == f.Value));
            }
            REQUIRE((f.DigitCount >= 0 && f.DigitCount <= f.MaxDigits));
            REQUIRE(std::fabs(f.Value) <= maxMagnitude(f.MaxDigits, f.FixDecimal) * (1 + 1e-15L));
            REQUIRE((f.DecimalCount >= 0 && (f.PointEntered || f.DecimalCount == 0)));
            if (f.FixDecimal >= 0)
                REQUIRE(f.DecimalCount <= f.FixDecimal);
            if (f.Value == 0 && !f.PointEntered)
                REQUIRE((f.DigitCount == 0 && f.DecimalCount == 0));
            REQUIRE((!(f.Value < 0) || f.Negative));
            REQUIRE((!f.Negative || f.PrmtNegative));
            const auto digitsShown = std::count_if(e.host.text.begin(), e.host.text.end(),
                                                   [](char c) { return c >= '0' && c <= '9'; });
            REQUIRE(digitsShown <= f.MaxDigits);
            // The counters describe the number as shown; a zero shows at most a 0 that
            // counts no digit.
            REQUIRE((digitsShown == f.DigitCount || (f.DigitCount == 0 && digitsShown <= 1)));
            // A minus shows exactly while one is in effect.
            REQUIRE((e.host.text.find('-') != std::string::npos) == f.Negative);

            // The text is what the control renders for this state: the same settings and
            // entry stored afresh show the same; a value too small to count any digit may
            // also have been rendered as zero (SetValue does so).
            auto rendered = [&](long double v) {
                NValEntry state = e.host.core.Entry();
                state.Value = v;
                renderer.host.core.StoreEntry(state);
                return renderer.host.text;
            };
            REQUIRE((rendered(f.Value) == e.host.text
                     || (f.DigitCount == 0 && !f.PointEntered && rendered(0) == e.host.text)));
        }
    }
    MESSAGE(sequences, " random key sequences, ", keys, " keys, invariants checked after every key");
}
