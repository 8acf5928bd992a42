// The numeric field's keystroke entry over an edit without a window.
//
// Input: the field's stored settings (four bytes), then steps of two bytes each: what
// happens (a typed character, a key-down, a paste, the focus coming or going, a mouse
// click, the read-only switch) and its argument.
//
// Invariants, after every step: nothing throws; the entry holds at most MaxDigits digits
// and, with fixed decimals, at most that many decimals (none and no point with 0); a
// negative value goes with a minus in effect and a minus only where negatives are
// allowed; the text shown reads back (TextToValue) as the number the field says it shows;
// a refused keystroke leaves the text as it was.
#include "FakeEditHost.h"
#include "FuzzSupport.h"
#include "NValKeyEntry.h"
#include "TextToValue.h"

#include <cmath>

using namespace voxtane;

namespace {

constexpr Key KeyDowns[] = {Key::Back, Key::Return, Key::Escape, Key::End, Key::Home, Key::Left,
                            Key::Up, Key::Right, Key::Down, Key::Insert, Key::Delete, Key::None};

// The characters of entry and a few it refuses; any other byte is taken as it is.
constexpr char Typed[] = "0123456789-.0123456789-.,+ e\x03\x16\x18\x1A\x08\x0D\x1B";

void CheckState(const FakeEditHost& host)
{
    const NValEditFields& f = host.f();
    FUZZ_REQUIRE(f.MaxDigits >= 1 && f.MaxDigits <= 15);
    FUZZ_REQUIRE(f.FixDecimal >= -1 && f.FixDecimal < f.MaxDigits);
    FUZZ_REQUIRE(f.DigitCount >= 0 && f.DigitCount <= f.MaxDigits);
    FUZZ_REQUIRE(f.DecimalCount >= 0 && f.DecimalCount <= f.DigitCount);
    if (f.FixDecimal >= 0)
        FUZZ_REQUIRE(f.DecimalCount <= f.FixDecimal);
    if (f.FixDecimal == 0)
        FUZZ_REQUIRE(!f.PointEntered);
    FUZZ_REQUIRE(std::isfinite(f.Value));
    FUZZ_REQUIRE(!(f.Value < 0) || f.Negative);
    FUZZ_REQUIRE(!f.Negative || f.PrmtNegative);
    FUZZ_REQUIRE(TextToValue(host.text, f.LeadingChar) == host.core.ShownValue());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    FakeEditHost host;
    NValKeyEntry entry(host.core, host);
    StoredSettings settings;
    const std::uint8_t flags = input.Byte();
    settings.prmtNegative = flags & 1;
    settings.zeroDisplay = flags & 2;
    settings.putAComma = flags & 4;
    settings.delAllClear = flags & 8;
    settings.enterNext = flags & 16;
    settings.arrowNext = flags & 32;
    settings.leadingChar = (flags & 64) ? static_cast<char>(input.Byte()) : ' ';
    settings.maxDigits = input.Between(1, 15);
    settings.fixDecimal = input.Between(-1, settings.maxDigits - 1);
    host.Read(settings);
    host.core.Loaded();
    CheckState(host);

    while (!input.Empty()) {
        const std::uint8_t step = input.Byte();
        const std::uint8_t argument = input.Byte();
        const std::string textBefore = host.text;
        const int beepsBefore = host.beeps;
        switch (step % 8) {
        case 0:
        case 1:
        case 2: {
            char key = (argument & 0x80) ? static_cast<char>(argument & 0x7F) : Typed[argument % (sizeof Typed - 1)];
            entry.KeyPress(key);
            break;
        }
        case 3:
            entry.KeyDown(KeyDowns[argument % std::size(KeyDowns)]);
            break;
        case 4:
            host.core.Paste(argument & 1 ? std::optional<std::string>(input.Text()) : std::nullopt);
            break;
        case 5:
            if (argument & 1)
                host.core.FocusIn();
            else
                host.core.FocusOut();
            break;
        case 6:
            host.core.MouseActivate();
            if (argument & 1)
                host.core.DoubleClick();
            host.core.MouseButtonUp();
            if (argument & 2)
                host.selStart = 0, host.selLength = argument >> 2 & 7;
            break;
        case 7:
            host.readOnly = argument & 1;
            break;
        }
        if (host.beeps > beepsBefore && step % 8 < 3)
            FUZZ_REQUIRE(host.text == textBefore);
        CheckState(host);
    }
    return 0;
}
