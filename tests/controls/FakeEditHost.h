#pragma once

#include "NValEditCore.h"
#include "NValEditHost.h"

#include <string>
#include <vector>

// A numeric edit's stored settings, as a form holds them.
struct StoredSettings {
    bool prmtNegative = true;
    char leadingChar = ' ';
    bool zeroDisplay = false;
    int maxDigits = 9;
    int fixDecimal = -1;
    bool putAComma = true;
    bool enterNext = false;
    bool arrowNext = false;
    bool delAllClear = false;
};

// An edit control without a window: records what the numeric edit's logic does to it.
class FakeEditHost : public voxtane::NValEditHost {
public:
    voxtane::NValEditCore core{*this};

    bool reading = false;
    bool designing = false;
    bool hasParent = true;
    bool readOnly = false;
    std::string text;
    int selStart = 0;
    int selLength = 0;
    voxtane::TColor fontColor = voxtane::clWindowText;
    int textWrites = 0;
    int colorWrites = 0;
    int valueChanges = 0;
    int beeps = 0;
    std::vector<std::string> messages;
    std::vector<bool> focusMoves; // true: to the previous control

    bool IsReading() const override { return reading; }
    bool IsDesigning() const override { return designing; }
    bool HasParent() const override { return hasParent; }
    bool ReadOnly() const override { return readOnly; }
    std::string EditText() const override { return text; }
    void SetEditText(const std::string& newText) override
    {
        if (newText == text)
            return;
        text = newText;
        ++textWrites;
    }
    int TextLength() const override { return static_cast<int>(text.size()); }
    int SelStart() const override { return selStart; }
    int SelLength() const override { return selLength; }
    void SetSelStart(int position) override
    {
        selStart = position;
        selLength = 0;
    }
    void SelectAll() override
    {
        selStart = 0;
        selLength = static_cast<int>(text.size());
    }
    voxtane::TColor FontColor() const override { return fontColor; }
    // Like an edit control, a real change of colour notifies before returning.
    void SetFontColor(voxtane::TColor color) override
    {
        ++colorWrites;
        if (color == fontColor)
            return;
        fontColor = color;
        core.FontChanged();
    }
    void StoredValueChanged() override { ++valueChanges; }
    void Beep() override { ++beeps; }
    void ShowMessage(const std::string& message) override { messages.push_back(message); }
    void FocusNextControl(bool previous) override { focusMoves.push_back(previous); }

    // A colour change made by someone other than the control.
    void ChangeFontColorFromOutside(voxtane::TColor color)
    {
        fontColor = color;
        core.FontChanged();
    }

    // Stored settings applied as a form loader applies them: through the setters, in
    // declaration order, while reading, so nothing is shown yet.
    void Read(const StoredSettings& s)
    {
        reading = true;
        core.SetPrmtNegative(s.prmtNegative);
        core.SetLeadingChar(s.leadingChar);
        core.SetZeroDisplay(s.zeroDisplay);
        core.SetMaxDigits(s.maxDigits);
        core.SetFixDecimal(s.fixDecimal);
        core.SetPutAComma(s.putAComma);
        core.SetEnterNext(s.enterNext);
        core.SetArrowNext(s.arrowNext);
        core.SetDelAllClear(s.delAllClear);
        reading = false;
    }

    const voxtane::NValEditFields& f() const { return core.Fields(); }
};
