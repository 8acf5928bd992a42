#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace voxtane {

// The system default beep of a refused keystroke: MessageBeep(MB_OK).
void DefaultBeep();

// A modal message box with one OK button, used at design time.
void ShowMessage(HWND owner, const std::wstring& message);

// A step that failed outside a run, told in a warning box (caption 警告) owned by the
// window around `control`: `what` on the first line, the reason (nullptr: none known) on
// the next. The box opens once the message under way is done, from a thread timer that
// any message loop dispatches, since a box opened inside a focus change or a key message
// would run a message loop in the middle of it. While one box waits or is open, later
// failures are dropped: a fault that repeats with every message shows once.
void QueueFailureWarning(HWND control, const char* what, const char* reason) noexcept;

// Tests swap these to count beeps and capture messages and warnings; each returns the
// previous one.
std::function<void()> SetBeepHandler(std::function<void()> handler);
std::function<void(HWND, const std::wstring&)> SetShowMessageHandler(
    std::function<void(HWND, const std::wstring&)> handler);
using WarningHandler = std::function<void(HWND owner, const std::wstring& caption, const std::wstring& text)>;
WarningHandler SetWarningHandler(WarningHandler handler);

} // namespace voxtane
