#pragma once

#include "NValEditCore.h"
#include "NValEditFields.h"
#include "NValEditHost.h"
#include "NValKeyEntry.h"

namespace voxtane {

// The numeric edit's properties and loading state, declared once for every toolkit's
// TNValEdit. Each accessor goes to the core, which owns the state. A TNValEdit derives
// from this and implements the rest of NValEditHost on its edit control.
class NValEditProperties : protected NValEditHost {
public:
    NValEditProperties(const NValEditProperties&) = delete;
    NValEditProperties& operator=(const NValEditProperties&) = delete;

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
    bool ReparseOnSetText() const { return core.Fields().ReparseOnSetText; }
    // Select the whole text when the focus arrives by keyboard.
    bool AutoSelect() const { return core.AutoSelect(); }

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

    // The whole state, for code that reads the entry counters.
    const NValEditFields& Fields() const { return core.Fields(); }
    NValEditCore& Core() { return core; }

protected:
    NValEditProperties() = default;
    ~NValEditProperties() override = default;

    bool IsReading() const override { return reading_; }
    bool IsDesigning() const override { return designing_; }

    NValEditCore core{*this};
    NValKeyEntry keyEntry{core, *this};

private:
    bool reading_ = false;
    bool designing_ = false;
};

} // namespace voxtane
