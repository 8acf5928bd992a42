#pragma once

#include "NValEditFields.h"
#include "NValEditHost.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace voxtane {

// Raised at design time when a value conflicts with the control's settings. The message
// is the Japanese text shown to the person designing the form (UTF-8).
class ENValEditError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The numeric edit's value logic without a window: the value pipeline (SetValue,
// StoreValue, ShowValue), the reaction to font colour changes, the property setters and
// Loaded. Every effect on screen goes through the host.
class NValEditCore {
public:
    explicit NValEditCore(NValEditHost& host);

    NValEditFields& Fields() { return f; }
    const NValEditFields& Fields() const { return f; }

    // Normalises, limits and counts v, then stores and shows it. Throws ENValEditError
    // at design time when v conflicts with the settings.
    void SetValue(long double v);
    // Stores v exactly and shows it; the caller keeps the counters in step with v.
    void StoreValue(long double v);
    // Renders the current state: font colour, text, caret at the end.
    void ShowValue(long double v);

    // The edit's font changed, whoever changed it; call after the edit's own handling.
    void FontChanged();

    // Finishes loading from stored settings: resets the entry state and shows the value.
    void Loaded();

    void SetMaxDigits(int n);
    void SetPrmtNegative(bool b);
    void SetFixDecimal(int n);
    void SetLeadingChar(char c);
    void SetZeroDisplay(bool b);
    void SetPutAComma(bool b);
    void SetMinusColor(TColor c);

    // The number as the text shows it: Value rounded half away from zero to the decimals
    // shown. Value itself may hold more digits than the text shows (8.7 shown as 9).
    long double ShownValue() const;

    // A whole text (code page 932) to a number under this control's leading character.
    long double TextToValue(std::string_view text) const;

    // The design-time messages.
    static constexpr const char* MsgPrmtNegative = "PrmtNegative と矛盾します";
    static constexpr const char* MsgMaxDigitsFixDecimal = "MaxDigits, FixDecimal と矛盾します";
    static constexpr const char* MsgMaxDigits = "MaxDigits と矛盾します";
    static constexpr const char* MsgFixDecimal = "FixDecimal と矛盾します";
    static constexpr const char* MsgMaxDigitsRange = "MaxDigits は 1 から 15 までです。";
    static constexpr const char* MsgMaxDigitsBelowFixDecimal = "小数桁指定と矛盾しています";
    static constexpr const char* MsgValueZeroed = "最大桁数を超えるため Value をゼロにします";
    static constexpr const char* MsgValueMadePositive = "Value を正の数に変換します";
    static constexpr const char* MsgFixDecimalInvalid = "値が不正です";
    static constexpr const char* MsgDecimalsCut = "Value の小数桁数を指定桁数に変更します";

private:
    bool ShownNegative() const { return f.Value < 0 || f.Negative; }
    void DesignWarning(const char* message, bool beep);

    NValEditHost& host;
    NValEditFields f;
};

} // namespace voxtane
