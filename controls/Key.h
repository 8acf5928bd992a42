#pragma once

// The key vocabulary of the program's toolkit-free code: the numeric edit's key-down table
// and the main window's key preview both speak it. It belongs to the numeric edit's core
// library (voxnvalcore), which the window's core links for it; each toolkit maps its own
// key events onto it in one place (Qt key codes in controls/qt, virtual keys in
// controls/win32).
namespace voxtane {

// Numbered as the Windows virtual keys they stand for, as data: the Win32 side converts
// by value. The names depart on purpose from the platform's VK_BACK and so on: windows.h
// defines those as macros, so they cannot be names of ours.
enum class Key : int {
    None = 0x00, // a key neither table has an entry for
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

} // namespace voxtane
