#include "NValKeyEntry.h"

#include "NumberText.h"

#include <cstdint>

namespace voxtane {
namespace {

// Only texts written by FixedEntryText, or such a text less its last character, are read
// back here, and those are always numbers.
long double readBack(const std::string& text)
{
    return StrToFloat(text).value_or(0.0L);
}

// Half away from zero to a whole number through a 64-bit integer; negative zero counts
// as zero or more, so it comes back as zero.
long double wholeNumber(long double value)
{
    const long double shifted = value >= 0 ? value + 0.5L : value - 0.5L;
    return static_cast<long double>(static_cast<std::int64_t>(shifted));
}

} // namespace

NValKeyEntry::NValKeyEntry(NValEditCore& core, NValEditHost& host) : core(core), host(host) {}

std::string NValKeyEntry::FixedEntryText(long double value, int width, int decimals)
{
    std::string text = FormatFixed(value, decimals);
    if (static_cast<int>(text.size()) < width)
        text.append(static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

void NValKeyEntry::KeyPress(char& key)
{
    if (key == CtrlC)
        return;
    if (key == CtrlV || key == CtrlX || key == CtrlZ) {
        if (host.ReadOnly())
            key = 0;
        return;
    }
    if (host.ReadOnly()) {
        key = 0;
        return;
    }
    if (key == '-')
        MinusKey();
    else if (key == '.')
        PointKey();
    else if (key >= '0' && key <= '9')
        DigitKey(key - '0');
    key = 0;
}

bool NValKeyEntry::KeepsKey(Key key) const
{
    const auto& f = core.Fields();
    switch (key) {
    case Key::Back:
    case Key::Delete:
    case Key::Escape:
    case Key::Home:
    case Key::Left:
        return true;
    case Key::Return:
        return f.EnterNext;
    case Key::Up:
    case Key::Down:
        return f.ArrowNext;
    default:
        return false;
    }
}

bool NValKeyEntry::KeyDown(Key key)
{
    if (!KeepsKey(key))
        return false;
    switch (key) {
    case Key::Back:
        Backspace();
        break;
    case Key::Delete:
        Delete();
        break;
    case Key::Escape:
        if (!host.ReadOnly())
            core.ApplyValue(core.Fields().SavedValue);
        break;
    case Key::Home:
        host.SelectAll();
        break;
    case Key::Return:
    case Key::Down:
        host.FocusNextControl(false);
        break;
    case Key::Up:
        host.FocusNextControl(true);
        break;
    default: // Key::Left: kept, and nothing happens
        break;
    }
    return true;
}

void NValKeyEntry::ClearEntry(bool keepSign)
{
    auto& f = core.f;
    f.Value = 0;
    f.DigitCount = 0;
    f.DecimalCount = 0;
    f.PointEntered = false;
    if (!keepSign)
        f.Negative = false;
}

void NValKeyEntry::MinusKey()
{
    auto& f = core.f;
    if (!f.PrmtNegative) {
        host.Beep();
        return;
    }
    if (host.SelLength() > 0)
        ClearEntry(false);
    f.Negative = !f.Negative;
    // An exact negation: on an empty entry a negative zero, shown as a lone minus.
    core.StoreValue(-f.Value);
}

void NValKeyEntry::PointKey()
{
    auto& f = core.f;
    if (f.FixDecimal == 0) {
        f.PointEntered = false;
        f.DecimalCount = 0;
        host.Beep();
        return;
    }
    if (host.SelLength() > 0)
        ClearEntry(true);
    if (f.DigitCount >= f.MaxDigits) {
        host.Beep(); // no room left for a decimal
        return;
    }
    if (f.DigitCount == 0)
        f.DigitCount = 1; // the zero ahead of the point
    if (f.PointEntered)
        host.Beep();
    f.PointEntered = true;
    core.StoreValue(f.Value);
}

void NValKeyEntry::DigitKey(int digit)
{
    auto& f = core.f;
    if (host.SelLength() > 0) {
        ClearEntry(false);
        core.StoreValue(0);
    }

    long double candidate = digit;
    const bool decimalMode = f.PointEntered;
    const int previousDecimals = decimalMode ? f.DecimalCount : 0;
    if (!decimalMode) {
        f.Value = wholeNumber(f.Value);
        if (f.Value == 0 && f.DigitCount == 1)
            f.DigitCount = 0;
        candidate = f.Value >= 0 && !f.Negative ? f.Value * 10 + candidate
                                                : f.Value * 10 - candidate;
    } else {
        ++f.DecimalCount;
        for (int i = 0; i < f.DecimalCount; ++i)
            candidate /= 10;
        candidate = f.Value >= 0 && !f.Negative ? f.Value + candidate : f.Value - candidate;
    }

    const int previousDigits = f.DigitCount;
    if (f.DecimalCount == 1 && f.Value == 0)
        f.DigitCount = 2; // "0." and this decimal
    else
        ++f.DigitCount;

    if (f.DigitCount > f.MaxDigits) {
        f.DigitCount = f.MaxDigits;
        if (decimalMode)
            f.DecimalCount = previousDecimals;
        host.Beep();
        return;
    }
    if (f.FixDecimal >= 0) {
        if (!decimalMode && f.DigitCount > f.MaxDigits - f.FixDecimal) {
            f.DigitCount = f.MaxDigits - f.FixDecimal; // the rest is kept for the decimals
            host.Beep();
            return;
        }
        if (decimalMode && f.DecimalCount > f.FixDecimal) {
            f.DecimalCount = f.FixDecimal;
            f.DigitCount = previousDigits;
            host.Beep();
            return;
        }
    }

    // Through the decimal text, so Value is the float nearest to what was typed and the
    // divisions above leave no trace in it.
    candidate = readBack(FixedEntryText(candidate, f.DigitCount, f.DecimalCount));
    core.StoreValue(candidate);
}

void NValKeyEntry::Backspace()
{
    auto& f = core.f;
    if (host.ReadOnly())
        return;
    if (host.SelLength() > 0) {
        ClearEntry(false);
        core.StoreValue(0);
    }
    if (f.DigitCount <= 0) {
        ClearEntry(false);
        core.StoreValue(0);
        return;
    }

    // At a pending point the text has no point, so the point and the last integer digit
    // go together; a minus goes with the last digit.
    std::string text = FixedEntryText(f.Value, f.DigitCount, f.DecimalCount);
    text.pop_back();
    --f.DigitCount;
    const long double remaining = text.empty() || text == "-" ? 0.0L : readBack(text);

    if (f.DecimalCount > 0) {
        --f.DecimalCount;
    } else {
        f.DecimalCount = 0;
        f.PointEntered = false;
        if (!(remaining < 0))
            f.Negative = false;
    }
    core.StoreValue(remaining);
}

void NValKeyEntry::Delete()
{
    if (host.ReadOnly())
        return;
    if (host.SelLength() > 0 || core.Fields().DelAllClear) {
        ClearEntry(false);
        core.StoreValue(0);
    }
}

} // namespace voxtane
