#pragma once

#include "FailureReporter.h"

#include <windows.h>

#include <functional>
#include <string>

namespace voxtane {

// The system default beep of a refused keystroke: MessageBeep(MB_OK).
void DefaultBeep();

// A modal message box with one OK button, used at design time.
void ShowMessage(HWND owner, const std::wstring& message);

// The program's failure reporter on Win32, shared by the window and its numeric fields:
// its box is a MessageBox owned by the thread's active window, shown from a zero-length
// thread timer, which any message loop dispatches, once the message under way is done;
// its last resort is standard error and MessageBeep(MB_ICONERROR).
FailureReporter& Failures();

// Tests swap these to count beeps and capture messages and warnings; each returns the
// previous one.
std::function<void()> SetBeepHandler(std::function<void()> handler);
std::function<void(HWND, const std::wstring&)> SetShowMessageHandler(
    std::function<void(HWND, const std::wstring&)> handler);
using WarningHandler = std::function<void(HWND owner, const std::wstring& caption, const std::wstring& text)>;
WarningHandler SetWarningHandler(WarningHandler handler);

} // namespace voxtane
