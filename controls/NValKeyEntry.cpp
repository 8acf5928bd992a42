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

bool NValKeyEntry::OfferedToWindow(Key key, const WindowKeys& window) const
{
    if (core.Fields().EnterNext)
        return false;
    if (key == Key::Return)
        return window.takesEnter;
    if (key == Key::Escape)
        return window.takesEscape;
    return false;
}

bool NValKeyEntry::KeepsKey(Key key, const WindowKeys& window) const
{
    return !OfferedToWindow(key, window) && KeptByTable(key);
}

bool NValKeyEntry::KeptByTable(Key key) const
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
    if (!KeptByTable(key))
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

NValEntry NValKeyEntry::ClearedEntry(bool keepSign) const
{
    NValEntry cleared;
    cleared.Negative = keepSign && core.Entry().Negative;
    return cleared;
}

void NValKeyEntry::MinusKey()
{
    if (!core.Fields().PrmtNegative) {
        host.Beep();
        return;
    }
    NValEntry e = host.SelLength() > 0 ? ClearedEntry(false) : core.Entry();
    e.Negative = !e.Negative;
    // An exact negation: on an empty entry a negative zero, shown as a lone minus.
    e.Value = -e.Value;
    core.StoreEntry(e);
}

void NValKeyEntry::PointKey()
{
    const auto& f = core.Fields();
    NValEntry e = core.Entry();
    if (f.FixDecimal == 0) {
        e.PointEntered = false;
        e.DecimalCount = 0;
        core.RefuseEntry(e);
        return;
    }
    if (host.SelLength() > 0)
        e = ClearedEntry(true);
    if (e.DigitCount >= f.MaxDigits) {
        core.RefuseEntry(e); // no room left for a decimal
        return;
    }
    if (e.DigitCount == 0)
        e.DigitCount = 1; // the zero ahead of the point
    if (e.PointEntered)
        host.Beep();
    e.PointEntered = true;
    core.StoreEntry(e);
}

void NValKeyEntry::DigitKey(int digit)
{
    const auto& f = core.Fields();
    if (host.SelLength() > 0)
        core.StoreEntry(ClearedEntry(false));
    NValEntry e = core.Entry();

    long double candidate = digit;
    const bool decimalMode = e.PointEntered;
    const int previousDecimals = decimalMode ? e.DecimalCount : 0;
    if (!decimalMode) {
        e.Value = wholeNumber(e.Value);
        if (e.Value == 0 && e.DigitCount == 1)
            e.DigitCount = 0;
        candidate = e.Value >= 0 && !e.Negative ? e.Value * 10 + candidate : e.Value * 10 - candidate;
    } else {
        ++e.DecimalCount;
        for (int i = 0; i < e.DecimalCount; ++i)
            candidate /= 10;
        candidate = e.Value >= 0 && !e.Negative ? e.Value + candidate : e.Value - candidate;
    }

    const int previousDigits = e.DigitCount;
    if (e.DecimalCount == 1 && e.Value == 0)
        e.DigitCount = 2; // "0." and this decimal
    else
        ++e.DigitCount;

    if (e.DigitCount > f.MaxDigits) {
        e.DigitCount = f.MaxDigits;
        if (decimalMode)
            e.DecimalCount = previousDecimals;
        core.RefuseEntry(e);
        return;
    }
    if (f.FixDecimal >= 0) {
        if (!decimalMode && e.DigitCount > f.MaxDigits - f.FixDecimal) {
            e.DigitCount = f.MaxDigits - f.FixDecimal; // the rest is kept for the decimals
            core.RefuseEntry(e);
            return;
        }
        if (decimalMode && e.DecimalCount > f.FixDecimal) {
            e.DecimalCount = f.FixDecimal;
            e.DigitCount = previousDigits;
            core.RefuseEntry(e);
            return;
        }
    }

    // Through the decimal text, so Value is the float nearest to what was typed and the
    // divisions above leave no trace in it.
    e.Value = readBack(FixedEntryText(candidate, e.DigitCount, e.DecimalCount));
    core.StoreEntry(e);
}

void NValKeyEntry::Backspace()
{
    if (host.ReadOnly())
        return;
    if (host.SelLength() > 0)
        core.StoreEntry(ClearedEntry(false));
    NValEntry e = core.Entry();
    if (e.DigitCount <= 0) {
        core.StoreEntry(ClearedEntry(false));
        return;
    }

    // At a pending point the text has no point, so the point and the last integer digit
    // go together; a minus goes with the last digit.
    std::string text = FixedEntryText(e.Value, e.DigitCount, e.DecimalCount);
    text.pop_back();
    --e.DigitCount;
    e.Value = text.empty() || text == "-" ? 0.0L : readBack(text);

    if (e.DecimalCount > 0) {
        --e.DecimalCount;
    } else {
        e.DecimalCount = 0;
        e.PointEntered = false;
        if (!(e.Value < 0))
            e.Negative = false;
    }
    core.StoreEntry(e);
}

void NValKeyEntry::Delete()
{
    if (host.ReadOnly())
        return;
    if (host.SelLength() > 0 || core.Fields().DelAllClear)
        core.StoreEntry(ClearedEntry(false));
}

} // namespace voxtane
