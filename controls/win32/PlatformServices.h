#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace voxtane {

// The system default beep of a refused keystroke: MessageBeep(MB_OK).
void DefaultBeep();

// A modal message box with one OK button, used at design time.
void ShowMessage(HWND owner, const std::wstring& message);

// Tests swap these to count beeps and capture messages; each returns the previous one.
std::function<void()> SetBeepHandler(std::function<void()> handler);
std::function<void(HWND, const std::wstring&)> SetShowMessageHandler(
    std::function<void(HWND, const std::wstring&)> handler);

} // namespace voxtane
