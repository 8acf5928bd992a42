// The window behaviour of TNValEdit apart from typing: focus, mouse, clipboard commands
// and text written from outside. Each message first takes the edit's own course, then the
// control's step; paste alone replaces the edit's course. The edit never keeps free text:
// every route that changes the text ends in SetValue, so the edit shows its own rendering.
#include "TNValEdit.h"

#include "ClipboardText.h"

#include <imm.h>

namespace voxtane {

void TNValEdit::ApplyValue(long double v)
{
    // SetValue throws only at design time; a window procedure must not be unwound by it.
    try {
        core.SetValue(v);
    } catch (const ENValEditError& error) {
        ShowMessage(error.what());
    }
}

LRESULT TNValEdit::OnSetFocus(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Default(WM_SETFOCUS, wParam, lParam);
    NValEditFields& f = core.Fields();
    f.SavedValue = f.Value;
    ImmAssociateContextEx(hwnd_, nullptr, 0);
    if (autoSelect_ && !f.MouseActivated)
        SelectAll();
    f.MouseActivated = false;
    return result;
}

LRESULT TNValEdit::OnKillFocus(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Default(WM_KILLFOCUS, wParam, lParam);
    NValEditFields& f = core.Fields();
    f.SavedValue = f.Value;
    f.MouseActivated = false;
    // Leaves editing in the normal rendering: a pending point goes.
    ApplyValue(f.Value);
    return result;
}

LRESULT TNValEdit::OnMouseActivate(WPARAM wParam, LPARAM lParam)
{
    // Comes before the press and any focus change: a focus gained by a click selects nothing.
    const LRESULT result = Default(WM_MOUSEACTIVATE, wParam, lParam);
    core.Fields().MouseActivated = true;
    return result;
}

LRESULT TNValEdit::OnLButtonDblClk(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Default(WM_LBUTTONDBLCLK, wParam, lParam);
    core.Fields().DoubleClicked = true;
    return result;
}

LRESULT TNValEdit::OnButtonUp(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The right button's release runs the edit's context menu before the step below.
    const LRESULT result = Default(message, wParam, lParam);
    if (!hwnd_)
        return result;
    NValEditFields& f = core.Fields();
    if (!f.DoubleClicked) {
        // The caret goes to the end; a selection of the whole text stays.
        const int length = GetWindowTextLengthW(hwnd_);
        const bool allSelected = SelStart() == 0 && SelLength() == length;
        SetSelStart(length);
        if (allSelected)
            SelectAll();
    }
    f.DoubleClicked = false;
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
    ApplyValue(clipboard.text ? core.TextToValue(*clipboard.text) : 0);
    return 0;
}

LRESULT TNValEdit::OnRemoval(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Removing any part of the text clears the whole value.
    const LRESULT result = Default(message, wParam, lParam);
    ApplyValue(0);
    return result;
}

LRESULT TNValEdit::OnUndo(UINT message, WPARAM wParam, LPARAM lParam)
{
    // With nothing to undo this re-reads the text, dropping digits it does not show.
    const LRESULT result = Default(message, wParam, lParam);
    ApplyValue(core.TextToValue(EditText()));
    return result;
}

LRESULT TNValEdit::OnSetText(WPARAM wParam, LPARAM lParam)
{
    const std::wstring before = Text();
    changeNotified_ = false;
    const LRESULT result = Default(WM_SETTEXT, wParam, lParam);
    // A multi-line edit sends no EN_CHANGE for WM_SETTEXT.
    if (!changeNotified_ && Text() != before)
        Change();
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
    // The control's own writes arrive here with ReparseOnSetText false, and so does any
    // text written before it first showed a value.
    if (!HasParent() || !core.Fields().ReparseOnSetText)
        return;
    ApplyValue(core.TextToValue(EditText()));
    SetSelStart(GetWindowTextLengthW(hwnd_));
}

} // namespace voxtane
