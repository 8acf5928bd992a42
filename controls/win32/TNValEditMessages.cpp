// The window behaviour of TNValEdit apart from typing: focus, mouse, clipboard commands
// and text written from outside. Each message first takes the edit's own course, then the
// control's step; paste alone replaces the edit's course. The edit never keeps free text:
// every route that changes the text ends in SetValue, so the edit shows its own rendering.
#include "TNValEdit.h"

#include "ClipboardText.h"

#include <imm.h>

namespace voxtane {

LRESULT TNValEdit::OnSetFocus(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Default(WM_SETFOCUS, wParam, lParam);
    ImmAssociateContextEx(hwnd_, nullptr, 0);
    core.FocusIn();
    return result;
}

LRESULT TNValEdit::OnKillFocus(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Default(WM_KILLFOCUS, wParam, lParam);
    core.FocusOut();
    return result;
}

LRESULT TNValEdit::OnMouseActivate(WPARAM wParam, LPARAM lParam)
{
    // Comes before the press and any focus change: a focus gained by a click selects nothing.
    const LRESULT result = Default(WM_MOUSEACTIVATE, wParam, lParam);
    core.MouseActivate();
    return result;
}

LRESULT TNValEdit::OnLButtonDblClk(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Default(WM_LBUTTONDBLCLK, wParam, lParam);
    core.DoubleClick();
    return result;
}

LRESULT TNValEdit::OnButtonUp(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The right button's release runs the edit's context menu before the step below.
    const LRESULT result = Default(message, wParam, lParam);
    if (hwnd_)
        core.MouseButtonUp();
    return result;
}

LRESULT TNValEdit::OnPaste()
{
    // The edit's own paste never runs: the whole value comes from the clipboard text.
    const ClipboardText clipboard = ReadClipboardText(hwnd_);
    if (!clipboard.opened) {
        // Whether the clipboard holds text is unknown; the value stays rather than go to 0.
        Beep();
        return 0;
    }
    core.Paste(clipboard.text);
    return 0;
}

LRESULT TNValEdit::OnRemoval(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Removing any part of the text clears the whole value.
    const LRESULT result = Default(message, wParam, lParam);
    core.TextRemoved();
    return result;
}

LRESULT TNValEdit::OnUndo(UINT message, WPARAM wParam, LPARAM lParam)
{
    // With nothing to undo this re-reads the text, dropping digits it does not show.
    const LRESULT result = Default(message, wParam, lParam);
    core.ReadEditText();
    return result;
}

LRESULT TNValEdit::OnSetText(WPARAM wParam, LPARAM lParam)
{
    const std::wstring before = Text();
    changeNotified_ = false;
    const LRESULT result = Default(WM_SETTEXT, wParam, lParam);
    // A multi-line edit sends no EN_CHANGE for WM_SETTEXT.
    if (!changeNotified_ && Text() != before)
        TextChangeReported();
    // The same text written again is read too: it may show fewer digits than Value holds.
    ReadOutsideText();
    return result;
}

LRESULT TNValEdit::OnReplaceSel(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Default(EM_REPLACESEL, wParam, lParam);
    ReadOutsideText();
    return result;
}

void TNValEdit::ReadOutsideText()
{
    if (core.ReadOutsideText())
        SetSelStart(TextLength());
}

} // namespace voxtane
