/*
 * Tells a control which dialog keys its top-level window takes, and moves the focus along the tab
 * order. TakesEnter and TakesEscape rest on the window's class atom; TakesEnter also searches the
 * children for a visible default push button. MoveDialogFocus asks the window first and steps the
 * focus by hand only when it stayed put.
 */
#include "DialogNavigation.h"

namespace voxtane {
namespace {

// The class atom of the system's dialog class, WC_DIALOG.
constexpr ULONG_PTR DialogClassAtom = 0x8002;

// Stops the enumeration at the first visible child answering DLGC_DEFPUSHBUTTON and sets the bool
// that found points to.
BOOL CALLBACK findDefaultButton(HWND child, LPARAM found)
{
    if (IsWindowVisible(child) && (SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) {
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND DialogOf(HWND control)
{
    return GetAncestor(control, GA_ROOT);
}

bool IsDialogWindow(HWND window)
{
    return GetClassLongPtrW(window, GCW_ATOM) == DialogClassAtom;
}

bool TakesEnter(HWND dialog)
{
    if (IsDialogWindow(dialog))
        return true;
    bool found = false;
    EnumChildWindows(dialog, findDefaultButton, reinterpret_cast<LPARAM>(&found));
    return found;
}

bool TakesEscape(HWND dialog)
{
    return IsDialogWindow(dialog);
}

void MoveDialogFocus(HWND control, bool previous)
{
    const HWND dialog = DialogOf(control);
    SendMessageW(dialog, WM_NEXTDLGCTL, previous ? 1 : 0, 0);
    // The focus still here means WM_NEXTDLGCTL moved nothing, as in a window that is not a dialog.
    if (GetFocus() != control)
        return;
    const HWND next = GetNextDlgTabItem(dialog, control, previous);
    if (!next || next == control)
        return;
    // An edit reached this way gets all its text selected.
    if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(next, EM_SETSEL, 0, -1);
    SetFocus(next);
}

} // namespace voxtane
