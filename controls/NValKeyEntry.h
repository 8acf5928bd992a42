#pragma once

#include "NValEditCore.h"
#include "NValEditHost.h"

#include <string>

namespace voxtane {

// Key codes of the key-down table, numbered as the Windows virtual keys they stand for.
// The names depart on purpose from the platform's VK_BACK and so on: windows.h defines
// those as macros, so they cannot be names of ours.
enum class Key : int {
    None = 0x00, // a key the table has no entry for
    Back = 0x08,
    Return = 0x0D,
    Escape = 0x1B,
    End = 0x23,
    Home = 0x24,
    Left = 0x25,
    Up = 0x26,
    Right = 0x27,
    Down = 0x28,
    Insert = 0x2D,
    Delete = 0x2E,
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

    // Whether KeyDown keeps the key under the current settings, without acting on it.
    bool KeepsKey(Key key) const;

    // "%-*.*f": value with exactly `decimals` decimals, padded with blanks on the right
    // to at least `width` characters.
    static std::string FixedEntryText(long double value, int width, int decimals);

private:
    void MinusKey();
    void PointKey();
    void DigitKey(int digit);
    void Backspace();
    void Delete();
    void ClearEntry(bool keepSign);

    NValEditCore& core;
    NValEditHost& host;
};

} // namespace voxtane
