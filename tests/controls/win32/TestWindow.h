#pragma once

#include "TNValEdit.h"

#include <windows.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A top-level window with two numeric fields, as a form puts them: it hands the fields'
// notifications back to them, and its message loop runs IsDialogMessage.
class TestWindow {
public:
    enum class Kind {
        Plain,              // an ordinary window
        WithDefaultButton,  // an ordinary window with a default push button after the fields
        Dialog,             // a window of the system's dialog class
    };

    explicit TestWindow(Kind kind = Kind::Plain);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND hwnd = nullptr;
    std::unique_ptr<voxtane::TNValEdit> edit1;
    std::unique_ptr<voxtane::TNValEdit> edit2;
    // The ids of the commands the window got: a button's click, IDOK or IDCANCEL.
    std::vector<WORD> commands;

    // Runs the message loop until the queue stays empty for settleMs.
    void Pump(int settleMs = 0);
    // Makes the window the foreground window and gives edit1 the focus.
    void Activate();
};

// Counts the control's beeps while it lives.
class BeepCounter {
public:
    BeepCounter();
    ~BeepCounter();
    int count = 0;
};

// Sends keys to the control as the keyboard would reach it: a character as WM_CHAR, a
// {NAME} as WM_KEYDOWN of that key (BS, DEL, ESC, HOME, LEFT, RIGHT, END, RETURN, UP, DOWN).
void Type(voxtane::TNValEdit& edit, std::wstring_view keys);

// Real keyboard input (SendInput), so Shift and Ctrl are held: each entry a virtual key,
// pressed in order and released in reverse order.
void PressChord(TestWindow& window, std::initializer_list<WORD> keys);

// A left click at the middle of the window, as real mouse input.
void Click(TestWindow& window, HWND target);

void SetClipboardText(std::wstring_view text);
void EmptyTheClipboard();
std::wstring ClipboardText();

int Selection(HWND edit, int* length); // returns the start, *length the selected length
