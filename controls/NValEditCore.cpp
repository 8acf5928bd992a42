/*
 * Holds the value logic of a numeric edit, without a window. SetValue fits a number to MaxDigits,
 * FixDecimal and PrmtNegative and sets the digit and decimal counters. StoreValue then records the
 * number, ShowValue renders the colour, text and caret through the host, and ValueStored tells the
 * host when Value or the shown number changed. Setters change one setting and, where the value may
 * no longer fit, send it back through SetValue or StoreValue. Focus, mouse and clipboard events go
 * through ApplyValue, which turns design-time exceptions into host messages. The flags
 * colorChanging, readsOutsideText, mouseActivated and doubleClicked are set by one call and
 * consumed by a later one.
 */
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
    // Every caller in this file passes a decimal text it built itself, so the conversion yields a
    // number.
    return *StrToFloat(text);
}

long double powerOfTen(int exponent)
{
    // For example, powerOfTen(3) reads "1.0e3", which is 1000.
    return decimalNumber("1.0e" + std::to_string(exponent));
}

long double negativePowerOfTen(int exponent)
{
    return decimalNumber("1.0e-" + std::to_string(exponent));
}

long double halfNegativePowerOfTen(int exponent)
{
    // For example, 2 gives 0.005: half the smallest step at two decimals, below which a number
    // rounds to zero.
    return decimalNumber("5.0e-" + std::to_string(exponent));
}

// Position of the first "." counted from 1, or 0 when there is none.
int pointPosition(const std::string& text)
{
    const auto at = text.find('.');
    // For "12.5", find returns 1, so the result is 2: there are point - 1 integer digits and size
    // - point decimals.
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// Digits of a magnitude rounded to `decimals` decimals (a number below 1 counts its 0).
int shownDigitCount(long double magnitude, int decimals)
{
    const std::string text = FormatFixed(magnitude, decimals);
    // Only '0' to '9' are counted, so a sign and the point are left out.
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
    const int maxDigits = fields.MaxDigits;
    const int fixDecimal = fields.FixDecimal;
    // NaN would fail every comparison below, so it is treated as zero.
    if (std::isnan(v))
        v = 0;

    // At run time, a negative value that is not permitted keeps only its magnitude, because
    // Negative stays false.
    fields.Negative = false;
    long double magnitude = v;
    if (v < 0) {
        magnitude = -v;
        if (fields.PrmtNegative)
            fields.Negative = true;
        else if (designing)
            throw ENValEditError(NValEditTexts::PrmtNegativeConflict);
    }

    long double maxMagnitude;
    long double zeroThreshold;
    // With MaxDigits 9 and floating decimals, the maximum is 999999999 and the zero threshold is
    // 5e-9; with FixDecimal 2, they are 9999999.99 and 0.005.
    if (fixDecimal == -1) {
        maxMagnitude = powerOfTen(maxDigits) - 1.0L;
        zeroThreshold = halfNegativePowerOfTen(maxDigits);
    } else {
        maxMagnitude = powerOfTen(maxDigits - fixDecimal) - negativePowerOfTen(fixDecimal);
        zeroThreshold = halfNegativePowerOfTen(fixDecimal + 1);
    }
    fields.DigitCount = maxDigits;
    fields.DecimalCount = std::max(fixDecimal, 0);

    // Below the threshold, the number would round to zero at its decimals, so the counters are
    // cleared and 0 is rendered.
    if (magnitude < zeroThreshold) {
        fields.DigitCount = 0;
        fields.DecimalCount = 0;
        fields.PointEntered = false;
        // The tiny magnitude itself is kept; only the display treats it as zero.
        fields.Value = fields.Negative ? -magnitude : magnitude;
        ShowValue(0);
        ValueStored();
        return;
    }

    if (magnitude >= maxMagnitude) {
        // A magnitude equal to the maximum is accepted even at design time; a larger one is
        // clamped at run time.
        if (designing && magnitude > maxMagnitude)
            throw ENValEditError(NValEditTexts::MaxDigitsFixDecimalConflict);
        magnitude = maxMagnitude;
    }

    std::string text = ShortDecimalText(magnitude);
    int point = pointPosition(text);
    // For now DigitCount is the text length, point included, which is why the limit below allows
    // maxDigits + 1.
    fields.DigitCount = static_cast<int>(text.size());
    if (point > 0 && fields.DigitCount > maxDigits + 1) {
        if (designing)
            throw ENValEditError(NValEditTexts::MaxDigitsConflict);
        // Count on the digits that fit; the stored magnitude keeps all of its own.
        text = ShortDecimalText(decimalNumber(text.substr(0, maxDigits + 1)));
        point = pointPosition(text);
        fields.DigitCount = static_cast<int>(text.size());
    }
    if (point > 0) {
        if (fixDecimal == -1) {
            // For "1.23", this is 4 - 2 = 2 decimals.
            fields.DecimalCount = fields.DigitCount - point;
        } else {
            if (designing && fields.DigitCount - point > fixDecimal)
                throw ENValEditError(NValEditTexts::FixDecimalConflict);
            fields.DecimalCount = fixDecimal;
        }
    } else {
        fields.DecimalCount = std::max(fixDecimal, 0);
    }
    // The counters describe the number as shown, after rounding to its decimals, which may
    // carry into a new digit (9.5 shows as 10). Floating decimals give way where the rounded
    // number would not fit; fixed ones always fit, as the magnitude is within the maximum.
    fields.DigitCount = shownDigitCount(magnitude, fields.DecimalCount);
    // With MaxDigits 3, 99.96 is first cut to one decimal, but it rounds to "100.0" (4 digits), so
    // the loop drops to 0 decimals and "100".
    while (fixDecimal == -1 && fields.DecimalCount > 0 && fields.DigitCount > maxDigits)
        fields.DigitCount = shownDigitCount(magnitude, --fields.DecimalCount);
    fields.PointEntered = fields.DecimalCount > 0;

    // The magnitude keeps all of its digits; only the counters limit what is shown.
    StoreValue(fields.Negative ? -magnitude : magnitude);
}

void NValEditCore::StoreValue(long double v)
{
    fields.Value = v;
    ShowValue(v);
    ValueStored();
}

void NValEditCore::ValueStored()
{
    const long double shown = ShownValue();
    // reportedValue starts at 0, so storing 0 first does not notify the host.
    if (fields.Value == reportedValue && shown == reportedShownValue)
        return;
    reportedValue = fields.Value;
    reportedShownValue = shown;
    host.StoredValueChanged();
}

void NValEditCore::StoreEntry(const NValEntry& entry)
{
    // Only the typing state is overwritten; the settings and colours stay.
    static_cast<NValEntry&>(fields) = entry;
    StoreValue(entry.Value);
}

void NValEditCore::RefuseEntry(const NValEntry& entry)
{
    // The corrected counters take effect without a repaint, and Value is stored as the entry holds
    // it.
    static_cast<NValEntry&>(fields) = entry;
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
    // While stored settings are being applied nothing is rendered; Loaded renders once they are
    // all in.
    if (host.IsReading())
        return;

    if (fields.MinusColor != fields.PlainColor) {
        // The host reports the font change before SetFontColor returns; this flag tells
        // FontChanged that the change is the control's own.
        colorChanging = true;
        host.SetFontColor(v < 0 || fields.Negative ? fields.MinusColor : fields.PlainColor);
        colorChanging = false;
    }

    std::string text;
    // A zero with no point pending clears both counters and shows "0" or an empty text, depending
    // on ZeroDisplay.
    if (v == 0 && !fields.PointEntered) {
        fields.DecimalCount = 0;
        fields.DigitCount = 0;
        text = fields.ZeroDisplay ? "0" : "";
    } else {
        text = fields.PutAComma ? FormatGrouped(v, fields.DecimalCount) : FormatFixed(v, fields.DecimalCount);
        // A point typed with no decimal yet is appended while a digit position is still free.
        if (fields.PointEntered && fields.DecimalCount == 0 && fields.MaxDigits > fields.DigitCount)
            text += '.'; // a point typed, no decimal yet
    }

    // A minus typed on an empty entry gives a negative zero, which the formatted text may lack, so
    // the minus is added here.
    if (fields.Negative && text.find('-') == std::string::npos)
        text.insert(text.begin(), '-');
    const bool showsSomething = fields.ZeroDisplay || v != 0 || fields.Negative || fields.PointEntered;
    // The leading character is left off an empty text, which keeps a blank field blank.
    if (static_cast<unsigned char>(fields.LeadingChar) > ' ' && showsSomething)
        text.insert(text.begin(), fields.LeadingChar);

    // readsOutsideText stays false during the write so ReadOutsideText ignores it; turning it on
    // afterwards also marks that a value has been shown.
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
    // A plain colour on a number that is not negative needs nothing.
    if (color == fields.PlainColor && !ShownNegative())
        return;

    if (fields.PlainColor == fields.MinusColor) {
        // No separate minus colour: the minus colour follows the font.
        fields.PlainColor = color;
        // At design time SetMinusColor also re-renders the value.
        if (host.IsDesigning())
            SetMinusColor(color);
        else
            fields.MinusColor = color;
        return;
    }
    // While a negative number is shown, a colour set from outside becomes the plain colour, and
    // the minus colour is put back on the font.
    if (ShownNegative()) {
        if (color == fields.MinusColor)
            return;
        colorChanging = true;
        host.SetFontColor(fields.MinusColor);
        fields.PlainColor = color;
        return;
    }
    fields.PlainColor = color;
}

void NValEditCore::Loaded()
{
    fields.PointEntered = false;
    fields.Negative = false;
    mouseActivated = false;
    doubleClicked = false;
    readsOutsideText = false;
    fields.DecimalCount = 0;
    fields.DigitCount = 0;
    // SetValue checks the loaded value against the loaded settings; SavedValue then gives Escape
    // that value.
    SetValue(fields.Value);
    fields.SavedValue = fields.Value;
}

void NValEditCore::SetMaxDigits(int n)
{
    const bool designing = host.IsDesigning();
    if (n < 1 || n > 15) {
        if (designing)
            DesignWarning(NValEditTexts::MaxDigitsRange, true);
        return;
    }
    // At least one digit position must remain beyond the fixed decimals.
    if (n <= fields.FixDecimal) {
        if (designing)
            DesignWarning(NValEditTexts::MaxDigitsBelowFixDecimal, true);
        return;
    }

    const std::string text = ShortDecimalText(std::fabs(fields.Value));
    const int point = pointPosition(text);
    const int integerDigits = point > 0 ? point - 1 : static_cast<int>(text.size());
    const int decimals = point > 0 ? static_cast<int>(text.size()) - point : 0;
    // For 123.45 with FixDecimal 3, this needs 3 + max(2, 3) = 6 digits.
    const int needed = integerDigits + std::max(decimals, fields.FixDecimal > 0 ? fields.FixDecimal : 0);

    fields.MaxDigits = n;
    if (n < needed) {
        if (designing) {
            DesignWarning(NValEditTexts::ValueZeroed, true);
            SetValue(0);
        } else {
            // At run time, SetValue with the new MaxDigits clamps or shortens the value instead.
            SetValue(fields.Value);
        }
    }
}

void NValEditCore::SetPrmtNegative(bool b)
{
    fields.PrmtNegative = b;
    if (!b && fields.Value < 0) {
        if (host.IsDesigning())
            DesignWarning(NValEditTexts::ValueMadePositive, false);
        SetValue(-fields.Value);
    }
}

void NValEditCore::SetFixDecimal(int n)
{
    if (n < -1 || n >= fields.MaxDigits) {
        if (host.IsDesigning()) {
            DesignWarning(NValEditTexts::FixDecimalInvalid, true);
            return;
        }
        // At run time an out-of-range n is clamped; at design time it is refused.
        n = n < -1 ? -1 : fields.MaxDigits - 1;
    }
    fields.FixDecimal = n;
    if (n == -1)
        return;

    // Surplus decimals are cut off, not rounded.
    std::string text = ShortDecimalText(std::fabs(fields.Value));
    const int point = pointPosition(text);
    if (point > 0) {
        const int decimals = static_cast<int>(text.size()) - point;
        if (host.IsDesigning() && decimals > n)
            DesignWarning(NValEditTexts::DecimalsCut, true);
        // For 1.2345 with n = 2, "1.2345" is cut to "1.23"; a whole 5 becomes "5.00" below.
        text.resize(static_cast<std::size_t>(point + std::min(n, decimals)));
    } else if (n >= 1) {
        text += '.' + std::string(static_cast<std::size_t>(n), '0');
    }
    const long double cut = decimalNumber(text);
    SetValue(fields.Value < 0 ? -cut : cut);
}

void NValEditCore::SetLeadingChar(char c)
{
    // Control characters become a space, which shows nothing.
    fields.LeadingChar = static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    if (host.HasParent())
        SetValue(fields.Value);
}

void NValEditCore::SetZeroDisplay(bool b)
{
    fields.ZeroDisplay = b;
    StoreValue(fields.Value);
}

void NValEditCore::SetPutAComma(bool b)
{
    fields.PutAComma = b;
    SetValue(fields.Value);
}

void NValEditCore::SetMinusColor(TColor c)
{
    fields.MinusColor = c;
    StoreValue(fields.Value);
}

bool NValEditCore::FocusIn()
{
    fields.SavedValue = fields.Value;
    const bool selectAll = fields.AutoSelect && !mouseActivated;
    if (selectAll)
        host.SelectAll();
    mouseActivated = false;
    return selectAll;
}

void NValEditCore::FocusOut()
{
    fields.SavedValue = fields.Value;
    mouseActivated = false;
    // Re-applying the value drops a pending point and reports any design-time conflict.
    ApplyValue(fields.Value);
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
        // The selection is read before the caret moves, because moving the caret clears it.
        const bool allSelected = host.SelStart() == 0 && host.SelLength() == length;
        host.SetSelStart(length);
        if (allSelected)
            host.SelectAll();
    }
    doubleClicked = false;
}

void NValEditCore::Paste(const std::optional<std::string>& text)
{
    // A paste with no usable text clears the value.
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
    // The value goes through the shown text, so 8.7 with 0 decimals reads back as 9.
    return StrToFloat(FormatFixed(fields.Value, fields.DecimalCount)).value_or(0.0L);
}

long double NValEditCore::ReadText(std::string_view text) const
{
    // The leading character is passed so that it is not read as part of the number.
    return voxtane::TextToValue(text, fields.LeadingChar);
}

} // namespace voxtane
