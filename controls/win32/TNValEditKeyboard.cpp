// The keyboard of TNValEdit: WM_KEYDOWN is the key-down table and WM_CHAR the character
// filter of the calculator-style entry. The edit itself never inserts or deletes a
// character; it sees only the keys the table passes on and the clipboard control
// characters the filter leaves.
#include "TNValEdit.h"

#include "DialogNavigation.h"
#include "NValKeyEntry.h"
#include "PlatformServices.h"
#include "WideText.h"
#include "Win32Keys.h"

namespace voxtane {

WindowKeys TNValEdit::WindowTakes() const
{
    const HWND dialog = DialogOf(hwnd_);
    return {TakesEnter(dialog), TakesEscape(dialog)};
}

bool TNValEdit::KeepsKey(Key key) const
{
    return keyEntry.KeepsKey(key, WindowTakes());
}

LRESULT TNValEdit::OnGetDlgCode(WPARAM wParam, LPARAM lParam)
{
    LRESULT code = Default(WM_GETDLGCODE, wParam, lParam);
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    const bool keyDown = message && message->message == WM_KEYDOWN;
    // Tab always moves on: a multi-line edit given Tab would move the focus only in a
    // dialog, and the control types no tab.
    if (keyDown && message->wParam == VK_TAB)
        return code & ~DLGC_WANTALLKEYS;
    if (EnterNext())
        return code;
    code &= ~DLGC_WANTALLKEYS;
    // A dialog key that the window does not take still reaches the control.
    if (keyDown && (message->wParam == VK_RETURN || message->wParam == VK_ESCAPE)
        && !keyEntry.OfferedToWindow(KeyOf(message->wParam), WindowTakes()))
        code |= DLGC_WANTMESSAGE;
    return code;
}

LRESULT TNValEdit::OnKeyDown(WPARAM wParam, LPARAM lParam)
{
    // Shift, Ctrl and the key data make no difference: Shift+Delete is Delete, not cut.
    if (keyEntry.KeyDown(KeyOf(wParam)))
        return 0;
    // Ctrl with a letter types a control character, which the character filter judges:
    // the edit's own shortcut on the key (Ctrl+A selects all) never runs, as in the Qt field.
    if (wParam >= 'A' && wParam <= 'Z' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0)
        return 0;
    // Shift+Insert would have the edit insert the clipboard text at the caret; it is the
    // paste command instead, as Ctrl+V is.
    if (wParam == VK_INSERT && GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0) {
        if (!ReadOnly())
            SendMessageW(hwnd_, WM_PASTE, 0, 0);
        return 0;
    }
    const LRESULT result = Default(WM_KEYDOWN, wParam, lParam);
    ReadEditedText();
    return result;
}

LRESULT TNValEdit::OnSysKeyDown(WPARAM wParam, LPARAM lParam)
{
    // Alt+Backspace is the edit's undo, which would otherwise bring back free text
    // without a WM_UNDO; like Ctrl+Z it does nothing while read-only.
    if (wParam == VK_BACK) {
        if (!ReadOnly())
            SendMessageW(hwnd_, WM_UNDO, 0, 0);
        return 0;
    }
    const LRESULT result = Default(WM_SYSKEYDOWN, wParam, lParam);
    ReadEditedText();
    return result;
}

LRESULT TNValEdit::OnChar(WPARAM wParam, LPARAM lParam)
{
    // Typed byte by byte in code page 932, so each byte of a double-byte character is
    // dropped; half a surrogate pair, or a character the code page lacks, types nothing.
    const wchar_t typed = static_cast<wchar_t>(wParam);
    for (const char key : WideToCp932(std::wstring_view(&typed, 1)).value_or(std::string()))
        TypeCharacter(key, lParam);
    return 0;
}

void TNValEdit::TypeCharacter(char key, LPARAM lParam)
{
    // What the filter leaves is a clipboard command, which the edit turns into WM_COPY,
    // WM_PASTE, WM_CUT or WM_UNDO.
    if (const char left = FilterTypedCharacter(key); left != 0) {
        Default(WM_CHAR, static_cast<unsigned char>(left), lParam);
        ReadEditedText();
    }
}

void TNValEdit::ReadEditedText()
{
    // A key passed on may have had the edit change its text by a route of its own, without
    // a message this control handles; the text is then read as a number, as an outside
    // text is.
    if (hwnd_ && !ShowsOwnText())
        ReadOutsideText();
}

} // namespace voxtane
