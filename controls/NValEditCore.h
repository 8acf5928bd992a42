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

// The numeric edit's value logic without a window: the value pipeline, the reaction to
// font colour changes, the property setters, Loaded, and the steps the edit's focus,
// mouse and clipboard events take. It owns the state; every effect on screen goes through
// the host. The keystroke entry (NValKeyEntry) reads the typing state and hands each new
// state back whole, with StoreEntry or RefuseEntry.
class NValEditCore {
public:
    explicit NValEditCore(NValEditHost& host);

    const NValEditFields& Fields() const { return fields; }
    const NValEntry& Entry() const { return fields; }

    // Normalises, limits and counts v, then stores and shows it. Throws ENValEditError
    // at design time when v conflicts with the settings.
    void SetValue(long double v);
    // SetValue for the edit's own events, which a thrown exception must not unwind: a
    // design-time conflict is shown through the host instead.
    void ApplyValue(long double v);

    // A keystroke's new entry: its number stored exactly as typed, with its counters, and
    // shown. Showing a zero with no point pending sets both counters to 0.
    void StoreEntry(const NValEntry& entry);
    // A refused keystroke: the entry keeps the corrections the key made, nothing is shown,
    // and the host beeps.
    void RefuseEntry(const NValEntry& entry);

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
    void SetDelAllClear(bool b) { fields.DelAllClear = b; }
    void SetEnterNext(bool b) { fields.EnterNext = b; }
    void SetArrowNext(bool b) { fields.ArrowNext = b; }
    void SetAutoSelect(bool b) { fields.AutoSelect = b; }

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
    // value and has a parent; returns false, having done nothing, before that and while
    // the control writes its own text.
    bool ReadOutsideText();

    // The number as the text shows it: Value rounded half away from zero to the decimals
    // shown. Value itself may hold more digits than the text shows (8.7 shown as 9).
    long double ShownValue() const;

private:
    bool ShownNegative() const { return fields.Value < 0 || fields.Negative; }
    void DesignWarning(const char* message, bool beep);
    // Stores v exactly and shows it; the counters already describe it.
    void StoreValue(long double v);
    // Renders the current state: font colour, text, caret at the end.
    void ShowValue(long double v);
    // Tells the host when Value, or the number the text shows, differs from what it last
    // heard: a new value may show the same text (8.7 and 9.2 both show 9).
    void ValueStored();
    long double ReadText(std::string_view text) const;

    NValEditHost& host;
    NValEditFields fields;
    // A text written from outside is read: false until the control first shows a value,
    // and while it writes its own text.
    bool readsOutsideText = false;
    bool mouseActivated = false; // consumed by the next focus gain
    bool doubleClicked = false;  // consumed by the next button release
    bool colorChanging = false;  // the font notification to come is the control's own
    long double reportedValue = 0;
    long double reportedShownValue = 0;
};

} // namespace voxtane
