#pragma once

#include "Cp932.h"
#include "NValEditCore.h"
#include "NValEditFields.h"
#include "NValEditHost.h"
#include "NValKeyEntry.h"

#include <functional>
#include <string>
#include <utility>

namespace voxtane {

// What every toolkit's TNValEdit shares, written once: the properties and the loading
// state, the control's own text with its code page 932 conversion, the OnKeyPress event
// ahead of the character filter, and Modified and OnChange on a change of the text. Each
// accessor goes to the core, which owns the state. Control is the TNValEdit that derives
// from this; it implements the rest of NValEditHost on its edit control.
template <typename Control>
class NValEditControl : protected NValEditHost {
public:
    NValEditControl(const NValEditControl&) = delete;
    NValEditControl& operator=(const NValEditControl&) = delete;

    int MaxDigits() const { return core.Fields().MaxDigits; }
    bool PrmtNegative() const { return core.Fields().PrmtNegative; }
    int FixDecimal() const { return core.Fields().FixDecimal; }
    bool DelAllClear() const { return core.Fields().DelAllClear; }
    char LeadingChar() const { return core.Fields().LeadingChar; }
    bool ZeroDisplay() const { return core.Fields().ZeroDisplay; }
    long double Value() const { return core.Fields().Value; }
    // The number the text shows: Value rounded half away from zero to the decimals shown.
    long double ShownValue() const { return core.ShownValue(); }
    bool PutAComma() const { return core.Fields().PutAComma; }
    bool EnterNext() const { return core.Fields().EnterNext; }
    bool ArrowNext() const { return core.Fields().ArrowNext; }
    // The colour of numbers that are not negative; follows font colours set from outside.
    TColor PlainColor() const { return core.Fields().PlainColor; }
    // Select the whole text when the focus arrives by keyboard.
    bool AutoSelect() const { return core.Fields().AutoSelect; }

    void SetMaxDigits(int n) { core.SetMaxDigits(n); }
    void SetPrmtNegative(bool b) { core.SetPrmtNegative(b); }
    void SetFixDecimal(int n) { core.SetFixDecimal(n); }
    void SetDelAllClear(bool b) { core.SetDelAllClear(b); }
    void SetLeadingChar(char c) { core.SetLeadingChar(c); }
    void SetZeroDisplay(bool b) { core.SetZeroDisplay(b); }
    void SetValue(long double v) { core.SetValue(v); }
    void SetPutAComma(bool b) { core.SetPutAComma(b); }
    void SetEnterNext(bool b) { core.SetEnterNext(b); }
    void SetArrowNext(bool b) { core.SetArrowNext(b); }
    void SetAutoSelect(bool b) { core.SetAutoSelect(b); }

    // Loading from stored settings: SetReading(true), assign the properties in their
    // declaration order, SetReading(false), then Loaded() once.
    void SetReading(bool reading) { reading_ = reading; }
    void Loaded() { core.Loaded(); }

    // Whether the control sits in a form designer, where conflicting values are reported.
    void SetDesigning(bool designing) { designing_ = designing; }

    // The properties and the typing state, for code that reads the entry counters.
    const NValEditFields& Fields() const { return core.Fields(); }

    // The OnKeyPress event: sees each typed character, one code page 932 byte at a time,
    // before the entry does; it may change the character, or set it to 0 to silence it.
    using KeyPressHandler = std::function<void(Control& sender, char& key)>;
    void SetOnKeyPress(KeyPressHandler handler) { onKeyPress_ = std::move(handler); }

protected:
    NValEditControl() = default;
    ~NValEditControl() override = default;

    bool IsReading() const override { return reading_; }
    bool IsDesigning() const override { return designing_; }

    // The control's text as its logic sees it: the bytes it last wrote while the edit
    // still shows them (a leading character such as 0xA0 has no Unicode form that converts
    // back), otherwise the edit's text converted, or nothing when code page 932 cannot hold it.
    std::string EditText() const override
    {
        if (ShowsOwnText())
            return ownText_;
        return Utf8ToCp932(ShownText()).value_or(std::string());
    }
    // Writes only when the edit shows a different text.
    void SetEditText(const std::string& cp932) override
    {
        ownText_ = cp932;
        const std::string shown = Cp932ToUtf8(cp932);
        if (shown != ShownText())
            WriteShownText(shown);
    }
    bool ShowsOwnText() const { return ShownText() == Cp932ToUtf8(ownText_); }

    // What the edit shows, as UTF-8, and replacing it; each toolkit reads and writes its
    // own edit.
    virtual std::string ShownText() const = 0;
    virtual void WriteShownText(const std::string& utf8) = 0;

    // A typed character: OnKeyPress, then the entry's filter. Returns what the filter
    // leaves for the edit: 0, or a clipboard control character (NValKeyEntry::CtrlC ...).
    char FilterTypedCharacter(char key)
    {
        if (onKeyPress_)
            onKeyPress_(static_cast<Control&>(*this), key);
        keyEntry.KeyPress(key);
        return key;
    }

    // The edit reported a change of its text. Not while stored settings are applied;
    // otherwise Modified is set first (a text write has just cleared it), then OnChange.
    void TextChangeReported()
    {
        if (IsReading())
            return;
        MarkModified();
        RaiseChange();
    }
    virtual void MarkModified() = 0;
    virtual void RaiseChange() = 0;

    NValEditCore core{*this};
    NValKeyEntry keyEntry{core, *this};

private:
    bool reading_ = false;
    bool designing_ = false;
    std::string ownText_;
    KeyPressHandler onKeyPress_;
};

} // namespace voxtane
