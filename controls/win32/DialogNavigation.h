#pragma once

#include <windows.h>

// The dialog manager as seen from a control: which dialog keys the window takes, and
// moving the focus along the tab order.
namespace voxtane {

// The window that owns the control's tab order: its top-level window.
HWND DialogOf(HWND control);

// A window of the system's dialog class (CreateDialog, DialogBox).
bool IsDialogWindow(HWND window);

// Whether Enter goes to the window first: a dialog always takes it (its default button,
// or IDOK), any other window when a visible default push button sits in it.
bool TakesEnter(HWND dialog);

// Whether Escape goes to the window first: a dialog takes it as IDCANCEL.
bool TakesEscape(HWND dialog);

// Moves the focus from control to the next (or previous) control with a tab stop, with
// WM_NEXTDLGCTL to its dialog. A window that is not a dialog leaves that message to
// DefWindowProc, which ignores it, so there the focus moves as IsDialogMessage moves it
// on Tab.
void MoveDialogFocus(HWND control, bool previous);

} // namespace voxtane
