#pragma once

#include "Key.h"
#include "NValEditCore.h"
#include "NValEditHost.h"

#include <string>

namespace voxtane {

// What the window around a numeric field does with Enter and Escape before the field
// sees them; each toolkit finds these facts out from its own window.
struct WindowKeys {
    bool takesEnter = false;  // a visible default button, or a dialog, takes Enter
    bool takesEscape = false; // a dialog takes Escape as its cancel
};

// Calculator-style keystroke entry of a numeric edit, without a window. The entry grows
// and shrinks at its right end only: each digit is shifted into Value, and after each
// accepted key the core renders the whole text again. Refused keys beep through the host.
class NValKeyEntry {
public:
    // The clipboard control characters that the filter lets through to the edit.
    static constexpr char CtrlC = 3;  // copy, even while read-only
    static constexpr char CtrlV = 22; // paste
    static constexpr char CtrlX = 24; // cut
    static constexpr char CtrlZ = 26; // undo

    NValKeyEntry(NValEditCore& core, NValEditHost& host);

    // The character filter, for one code page 932 byte after the control's OnKeyPress
    // event has had it. Handles the minus, point and digit keys; leaves CtrlC always and
    // CtrlV, CtrlX, CtrlZ unless read-only, for the edit to act on; sets every other
    // character to 0.
    void KeyPress(char& key);

    // The key-down table: acts on the key and returns true when the control keeps it;
    // returns false, having done nothing, for a key to be passed on. Modifiers make no
    // difference, so the caller passes the key alone. Never throws: Escape at design time
    // shows a conflict of the saved value with the settings.
    bool KeyDown(Key key);

    // Whether the window gets the key before the field: with EnterNext the field wants
    // every key; without it Enter and Escape go to a window that takes them.
    bool OfferedToWindow(Key key, const WindowKeys& window) const;
    // Whether the field keeps the key-down for itself under the current settings, without
    // acting on it: a kept key must reach no key preview of the window.
    bool KeepsKey(Key key, const WindowKeys& window) const;

    // "%-*.*f": value with exactly `decimals` decimals, padded with blanks on the right
    // to at least `width` characters.
    static std::string FixedEntryText(long double value, int width, int decimals);

private:
    // The key-down table's own answer, whatever the window takes.
    bool KeptByTable(Key key) const;
    void MinusKey();
    void PointKey();
    void DigitKey(int digit);
    void Backspace();
    void Delete();
    // Takes the current entry and clears it: number, counters and point, and the minus
    // unless keepSign.
    NValEntry ClearedEntry(bool keepSign) const;

    NValEditCore& core;
    NValEditHost& host;
};

} // namespace voxtane
