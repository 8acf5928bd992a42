#pragma once

#include "NValEditCore.h"
#include "NValEditHost.h"

#include <string>
#include <vector>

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
    void Beep() override { ++beeps; }
    void ShowMessage(const std::string& message) override { messages.push_back(message); }
    void FocusNextControl(bool previous) override { focusMoves.push_back(previous); }

    // A colour change made by someone other than the control.
    void ChangeFontColorFromOutside(voxtane::TColor color)
    {
        fontColor = color;
        core.FontChanged();
    }

    voxtane::NValEditFields& f() { return core.Fields(); }
};
