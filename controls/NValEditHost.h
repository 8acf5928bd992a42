#pragma once

#include "TColor.h"

#include <string>

namespace voxtane {

// What the numeric edit's logic needs of the edit control underneath it. Each toolkit's
// TNValEdit implements it on its edit control (a QLineEdit, a subclassed EDIT); tests
// implement it without a window.
class NValEditHost {
public:
    virtual ~NValEditHost() = default;

    virtual bool IsReading() const = 0;   // stored settings are being applied
    virtual bool IsDesigning() const = 0; // the control sits in a form designer
    virtual bool HasParent() const = 0;
    virtual bool ReadOnly() const = 0;

    // The edit text as code page 932 bytes. SetEditText writes only when the text differs.
    virtual std::string EditText() const = 0;
    virtual void SetEditText(const std::string& text) = 0;

    virtual int TextLength() const = 0; // in the positions SelStart counts
    virtual int SelStart() const = 0;
    virtual int SelLength() const = 0;
    virtual void SetSelStart(int position) = 0; // caret there, nothing selected
    virtual void SelectAll() = 0;

    // Changing the font colour must notify the logic (NValEditCore::FontChanged) before
    // SetFontColor returns, as an edit control reports its font changes.
    virtual TColor FontColor() const = 0;
    virtual void SetFontColor(TColor color) = 0;

    // Value, or the number the text shows, changed; called once the new value is shown,
    // also when the text stays the same.
    virtual void StoredValueChanged() {}

    virtual void Beep() = 0;
    virtual void ShowMessage(const std::string& utf8Message) = 0; // design time only
    virtual void FocusNextControl(bool previous) = 0;
};

} // namespace voxtane
