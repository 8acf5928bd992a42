#pragma once

#include "NValEditFields.h"
#include "NValEditHost.h"

#include <optional>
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
// StoreValue, ShowValue), the reaction to font colour changes, the property setters,
// Loaded, and the steps the edit's focus, mouse and clipboard events take. It owns the
// state; every effect on screen goes through the host.
class NValEditCore {
public:
    explicit NValEditCore(NValEditHost& host);

    const NValEditFields& Fields() const { return f; }

    // Normalises, limits and counts v, then stores and shows it. Throws ENValEditError
    // at design time when v conflicts with the settings.
    void SetValue(long double v);
    // Stores v exactly and shows it; the caller keeps the counters in step with v.
    void StoreValue(long double v);
    // Renders the current state: font colour, text, caret at the end.
    void ShowValue(long double v);
    // SetValue for the edit's own events, which a thrown exception must not unwind: a
    // design-time conflict is shown through the host instead.
    void ApplyValue(long double v);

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
    void SetDelAllClear(bool b) { f.DelAllClear = b; }
    void SetEnterNext(bool b) { f.EnterNext = b; }
    void SetArrowNext(bool b) { f.ArrowNext = b; }
    // Select the whole text when the focus arrives by keyboard.
    bool AutoSelect() const { return autoSelect; }
    void SetAutoSelect(bool b) { autoSelect = b; }

    // The focus arrived, after the edit's own handling: the value is saved for Escape, and
    // the whole text is selected unless a mouse press brought the focus or AutoSelect is
    // off. Returns whether it selected the text.
    bool FocusIn();
    // The focus left, after the edit's own handling: the value is saved and shown afresh,
    // so a pending point goes.
    void FocusOut();
    // A mouse press lands on the edit; when it brings the focus, call this first.
    void MouseActivate();
    // A double click, after the edit has selected its word.
    void DoubleClick();
    // A mouse button was released, after the edit's own handling: the caret goes to the
    // end, and a selection of the whole text stays; after a double click nothing moves.
    void MouseButtonUp();

    // The text of a paste, in code page 932; nothing when the clipboard holds no text or
    // text that code page 932 cannot hold, which pastes zero. The whole value comes from it.
    void Paste(const std::optional<std::string>& text);
    // The edit removed part of its text (cut, clear): the whole value is cleared.
    void TextRemoved();
    // The edit changed its text by a route of its own (undo, an edit the control did not
    // make): the text is read as a number and that value shown.
    void ReadEditText();
    // A text written from outside. Read as ReadEditText does once the control has shown a
    // value and has a parent; returns false, having done nothing, before that.
    bool ReadOutsideText();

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
    // The keystroke entry shifts digits into the state itself.
    friend class NValKeyEntry;

    bool ShownNegative() const { return f.Value < 0 || f.Negative; }
    void DesignWarning(const char* message, bool beep);
    // Tells the host when Value, or the number the text shows, differs from what it last
    // heard: a new value may show the same text (8.7 and 9.2 both show 9).
    void ValueStored();

    NValEditHost& host;
    NValEditFields f;
    bool autoSelect = true;
    long double reportedValue = 0;
    long double reportedShownValue = 0;
};

} // namespace voxtane
