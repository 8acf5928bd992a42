#include "NValEditCore.h"

#include "NValEditTexts.h"
#include "NumberText.h"
#include "TextToValue.h"

#include <algorithm>
#include <cmath>

namespace voxtane {
namespace {

// Powers of ten are read from decimal texts, so 1e-9 is the long double nearest to it
// rather than an accumulated product.
long double decimalNumber(const std::string& text)
{
    return *StrToFloat(text);
}

long double powerOfTen(int exponent)
{
    return decimalNumber("1.0e" + std::to_string(exponent));
}

long double negativePowerOfTen(int exponent)
{
    return decimalNumber("1.0e-" + std::to_string(exponent));
}

long double halfNegativePowerOfTen(int exponent)
{
    return decimalNumber("5.0e-" + std::to_string(exponent));
}

// Position of the first "." counted from 1, or 0 when there is none.
int pointPosition(const std::string& text)
{
    const auto at = text.find('.');
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// Digits of a magnitude rounded to `decimals` decimals (a number below 1 counts its 0).
int shownDigitCount(long double magnitude, int decimals)
{
    const std::string text = FormatFixed(magnitude, decimals);
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

} // namespace

NValEditCore::NValEditCore(NValEditHost& host) : host(host) {}

void NValEditCore::DesignWarning(const char* message, bool beep)
{
    if (beep)
        host.Beep();
    host.ShowMessage(message);
}

void NValEditCore::SetValue(long double v)
{
    const bool designing = host.IsDesigning();
    const int maxDigits = f.MaxDigits;
    const int fixDecimal = f.FixDecimal;
    if (std::isnan(v))
        v = 0;

    f.Negative = false;
    long double magnitude = v;
    if (v < 0) {
        magnitude = -v;
        if (f.PrmtNegative)
            f.Negative = true;
        else if (designing)
            throw ENValEditError(NValEditTexts::PrmtNegativeConflict);
    }

    long double maxMagnitude;
    long double zeroThreshold;
    if (fixDecimal == -1) {
        maxMagnitude = powerOfTen(maxDigits) - 1.0L;
        zeroThreshold = halfNegativePowerOfTen(maxDigits);
    } else {
        maxMagnitude = powerOfTen(maxDigits - fixDecimal) - negativePowerOfTen(fixDecimal);
        zeroThreshold = halfNegativePowerOfTen(fixDecimal + 1);
    }
    f.DigitCount = maxDigits;
    f.DecimalCount = std::max(fixDecimal, 0);

    if (magnitude < zeroThreshold) {
        f.DigitCount = 0;
        f.DecimalCount = 0;
        f.PointEntered = false;
        // The tiny magnitude itself is kept; only the display treats it as zero.
        f.Value = f.Negative ? -magnitude : magnitude;
        ShowValue(0);
        ValueStored();
        return;
    }

    if (magnitude >= maxMagnitude) {
        if (designing && magnitude > maxMagnitude)
            throw ENValEditError(NValEditTexts::MaxDigitsFixDecimalConflict);
        magnitude = maxMagnitude;
    }

    std::string text = ShortDecimalText(magnitude);
    int point = pointPosition(text);
    f.DigitCount = static_cast<int>(text.size());
    if (point > 0 && f.DigitCount > maxDigits + 1) {
        if (designing)
            throw ENValEditError(NValEditTexts::MaxDigitsConflict);
        // Count on the digits that fit; the stored magnitude keeps all of its own.
        text = ShortDecimalText(decimalNumber(text.substr(0, maxDigits + 1)));
        point = pointPosition(text);
        f.DigitCount = static_cast<int>(text.size());
    }
    if (point > 0) {
        if (fixDecimal == -1) {
            f.DecimalCount = f.DigitCount - point;
        } else {
            if (designing && f.DigitCount - point > fixDecimal)
                throw ENValEditError(NValEditTexts::FixDecimalConflict);
            f.DecimalCount = fixDecimal;
        }
    } else {
        f.DecimalCount = std::max(fixDecimal, 0);
    }
    // The counters describe the number as shown, after rounding to its decimals, which may
    // carry into a new digit (9.5 shows as 10). Floating decimals give way where the rounded
    // number would not fit; fixed ones always fit, as the magnitude is within the maximum.
    f.DigitCount = shownDigitCount(magnitude, f.DecimalCount);
    while (fixDecimal == -1 && f.DecimalCount > 0 && f.DigitCount > maxDigits)
        f.DigitCount = shownDigitCount(magnitude, --f.DecimalCount);
    f.PointEntered = f.DecimalCount > 0;

    StoreValue(f.Negative ? -magnitude : magnitude);
}

void NValEditCore::StoreValue(long double v)
{
    f.Value = v;
    ShowValue(v);
    ValueStored();
}

void NValEditCore::ValueStored()
{
    const long double shown = ShownValue();
    if (f.Value == reportedValue && shown == reportedShownValue)
        return;
    reportedValue = f.Value;
    reportedShownValue = shown;
    host.StoredValueChanged();
}

void NValEditCore::StoreEntry(const NValEntry& entry)
{
    static_cast<NValEntry&>(f) = entry;
    StoreValue(entry.Value);
}

void NValEditCore::RefuseEntry(const NValEntry& entry)
{
    static_cast<NValEntry&>(f) = entry;
    host.Beep();
}

void NValEditCore::ApplyValue(long double v)
{
    try {
        SetValue(v);
    } catch (const ENValEditError& error) {
        host.ShowMessage(error.what());
    }
}

void NValEditCore::ShowValue(long double v)
{
    if (host.IsReading())
        return;

    if (f.MinusColor != f.PlainColor) {
        colorChanging = true;
        host.SetFontColor(v < 0 || f.Negative ? f.MinusColor : f.PlainColor);
        colorChanging = false;
    }

    std::string text;
    if (v == 0 && !f.PointEntered) {
        f.DecimalCount = 0;
        f.DigitCount = 0;
        text = f.ZeroDisplay ? "0" : "";
    } else {
        text = f.PutAComma ? FormatGrouped(v, f.DecimalCount) : FormatFixed(v, f.DecimalCount);
        if (f.PointEntered && f.DecimalCount == 0 && f.MaxDigits > f.DigitCount)
            text += '.'; // a point typed, no decimal yet
    }

    if (f.Negative && text.find('-') == std::string::npos)
        text.insert(text.begin(), '-');
    const bool showsSomething = f.ZeroDisplay || v != 0 || f.Negative || f.PointEntered;
    if (static_cast<unsigned char>(f.LeadingChar) > ' ' && showsSomething)
        text.insert(text.begin(), f.LeadingChar);

    readsOutsideText = false;
    host.SetEditText(text);
    readsOutsideText = true;
    host.SetSelStart(static_cast<int>(text.size()));
}

void NValEditCore::FontChanged()
{
    if (colorChanging) {
        colorChanging = false; // our own change
        return;
    }
    const TColor color = host.FontColor();
    if (color == f.PlainColor && !ShownNegative())
        return;

    if (f.PlainColor == f.MinusColor) {
        // No separate minus colour: the minus colour follows the font.
        f.PlainColor = color;
        if (host.IsDesigning())
            SetMinusColor(color);
        else
            f.MinusColor = color;
        return;
    }
    if (ShownNegative()) {
        if (color == f.MinusColor)
            return;
        colorChanging = true;
        host.SetFontColor(f.MinusColor);
        f.PlainColor = color;
        return;
    }
    f.PlainColor = color;
}

void NValEditCore::Loaded()
{
    f.PointEntered = false;
    f.Negative = false;
    mouseActivated = false;
    doubleClicked = false;
    readsOutsideText = false;
    f.DecimalCount = 0;
    f.DigitCount = 0;
    SetValue(f.Value);
    f.SavedValue = f.Value;
}

void NValEditCore::SetMaxDigits(int n)
{
    const bool designing = host.IsDesigning();
    if (n < 1 || n > 15) {
        if (designing)
            DesignWarning(NValEditTexts::MaxDigitsRange, true);
        return;
    }
    if (n <= f.FixDecimal) {
        if (designing)
            DesignWarning(NValEditTexts::MaxDigitsBelowFixDecimal, true);
        return;
    }

    const std::string text = ShortDecimalText(std::fabs(f.Value));
    const int point = pointPosition(text);
    const int integerDigits = point > 0 ? point - 1 : static_cast<int>(text.size());
    const int decimals = point > 0 ? static_cast<int>(text.size()) - point : 0;
    const int needed = integerDigits + std::max(decimals, f.FixDecimal > 0 ? f.FixDecimal : 0);

    f.MaxDigits = n;
    if (n < needed) {
        if (designing) {
            DesignWarning(NValEditTexts::ValueZeroed, true);
            SetValue(0);
        } else {
            SetValue(f.Value);
        }
    }
}

void NValEditCore::SetPrmtNegative(bool b)
{
    f.PrmtNegative = b;
    if (!b && f.Value < 0) {
        if (host.IsDesigning())
            DesignWarning(NValEditTexts::ValueMadePositive, false);
        SetValue(-f.Value);
    }
}

void NValEditCore::SetFixDecimal(int n)
{
    if (n < -1 || n >= f.MaxDigits) {
        if (host.IsDesigning()) {
            DesignWarning(NValEditTexts::FixDecimalInvalid, true);
            return;
        }
        n = n < -1 ? -1 : f.MaxDigits - 1;
    }
    f.FixDecimal = n;
    if (n == -1)
        return;

    // Surplus decimals are cut off, not rounded.
    std::string text = ShortDecimalText(std::fabs(f.Value));
    const int point = pointPosition(text);
    if (point > 0) {
        const int decimals = static_cast<int>(text.size()) - point;
        if (host.IsDesigning() && decimals > n)
            DesignWarning(NValEditTexts::DecimalsCut, true);
        text.resize(static_cast<std::size_t>(point + std::min(n, decimals)));
    } else if (n >= 1) {
        text += '.' + std::string(static_cast<std::size_t>(n), '0');
    }
    const long double cut = decimalNumber(text);
    SetValue(f.Value < 0 ? -cut : cut);
}

void NValEditCore::SetLeadingChar(char c)
{
    f.LeadingChar = static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    if (host.HasParent())
        SetValue(f.Value);
}

void NValEditCore::SetZeroDisplay(bool b)
{
    f.ZeroDisplay = b;
    StoreValue(f.Value);
}

void NValEditCore::SetPutAComma(bool b)
{
    f.PutAComma = b;
    SetValue(f.Value);
}

void NValEditCore::SetMinusColor(TColor c)
{
    f.MinusColor = c;
    StoreValue(f.Value);
}

bool NValEditCore::FocusIn()
{
    f.SavedValue = f.Value;
    const bool selectAll = f.AutoSelect && !mouseActivated;
    if (selectAll)
        host.SelectAll();
    mouseActivated = false;
    return selectAll;
}

void NValEditCore::FocusOut()
{
    f.SavedValue = f.Value;
    mouseActivated = false;
    ApplyValue(f.Value);
}

void NValEditCore::MouseActivate()
{
    mouseActivated = true;
}

void NValEditCore::DoubleClick()
{
    doubleClicked = true;
}

void NValEditCore::MouseButtonUp()
{
    if (!doubleClicked) {
        const int length = host.TextLength();
        const bool allSelected = host.SelStart() == 0 && host.SelLength() == length;
        host.SetSelStart(length);
        if (allSelected)
            host.SelectAll();
    }
    doubleClicked = false;
}

void NValEditCore::Paste(const std::optional<std::string>& text)
{
    ApplyValue(text ? ReadText(*text) : 0);
}

void NValEditCore::TextRemoved()
{
    ApplyValue(0);
}

void NValEditCore::ReadEditText()
{
    ApplyValue(ReadText(host.EditText()));
}

bool NValEditCore::ReadOutsideText()
{
    if (!host.HasParent() || !readsOutsideText)
        return false;
    ReadEditText();
    return true;
}

long double NValEditCore::ShownValue() const
{
    return StrToFloat(FormatFixed(f.Value, f.DecimalCount)).value_or(0.0L);
}

long double NValEditCore::ReadText(std::string_view text) const
{
    return voxtane::TextToValue(text, f.LeadingChar);
}

} // namespace voxtane
