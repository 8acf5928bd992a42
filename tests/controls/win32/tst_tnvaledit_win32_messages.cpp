// The Win32 TNValEdit's window messages apart from typing: clipboard commands, text written
// from outside, focus, mouse, the input method, and the font colour drawn through the
// parent's hand-back.
#include "TestWindow.h"

#include <doctest/doctest.h>

#include <imm.h>

#include <vector>

using voxtane::TNValEdit;

TEST_CASE("paste replaces the whole value with the clipboard's number")
{
    struct PasteCase {
        const char* name;
        const wchar_t* clipboard; // nullptr: the clipboard holds no text
        long double value;
        const wchar_t* text;
    };
    const PasteCase cases[] = {
        {"a grouped number", L"1,234", 1234, L"1,234"},
        {"full-width digits", L"\xFF11\xFF12\xFF13", 123, L"123"},
        {"a yen sign in front", L"\\500", 500, L"500"},
        {"a number with its line end", L"12\r\n", 0, L""},
        {"letters", L"abc", 0, L""},
        {"a character code page 932 lacks", L"1\U0001F600", 0, L""},
        {"no text at all", nullptr, 0, L""},
    };
    for (const PasteCase& c : cases) {
        CAPTURE(c.name);
        TestWindow window;
        TNValEdit& edit = *window.edit1;
        Type(edit, L"56");
        SendMessageW(edit.Handle(), EM_SETSEL, 1, 1); // the caret between the digits
        if (c.clipboard)
            SetClipboardText(c.clipboard);
        else
            EmptyTheClipboard();
        SendMessageW(edit.Handle(), WM_PASTE, 0, 0);
        CHECK(edit.Value() == c.value);
        CHECK(edit.Text() == c.text);
    }
}

TEST_CASE("cut, clear and undo end in a value the field renders")
{
    TestWindow window;
    TNValEdit& edit = *window.edit1;

    SUBCASE("cut of one digit copies it and clears the value")
    {
        Type(edit, L"1234");
        SendMessageW(edit.Handle(), EM_SETSEL, 4, 5);
        SendMessageW(edit.Handle(), WM_CUT, 0, 0);
        CHECK(ClipboardText() == L"4");
        CHECK(edit.Value() == 0);
        CHECK(edit.Text() == L"");
    }
    SUBCASE("clear with nothing selected clears the value")
    {
        Type(edit, L"12");
        SendMessageW(edit.Handle(), WM_CLEAR, 0, 0);
        CHECK(edit.Value() == 0);
        CHECK(edit.Text() == L"");
    }
    SUBCASE("undo with nothing to undo reads the text back")
    {
        edit.SetMaxDigits(2);
        edit.SetFixDecimal(0);
        edit.SetValue(8.7L);
        REQUIRE(edit.Text() == L"9");
        SendMessageW(edit.Handle(), WM_UNDO, 0, 0);
        CHECK(edit.Value() == 9);
    }
    SUBCASE("undo after a cut, by message or Alt+Backspace, brings no free text back")
    {
        window.Activate();
        for (const bool byKeyboard : {false, true}) {
            CAPTURE(byKeyboard);
            Type(edit, L"1234{HOME}");
            SendMessageW(edit.Handle(), WM_CUT, 0, 0);
            REQUIRE(edit.Text() == L"");
            if (byKeyboard)
                PressChord(window, {VK_MENU, VK_BACK});
            else
                SendMessageW(edit.Handle(), EM_UNDO, 0, 0);
            CHECK(edit.Value() == (edit.Text().empty() ? 0 : 1234));
            CHECK((edit.Text() == L"" || edit.Text() == L"1,234"));
            edit.SetValue(0);
        }
    }
}

TEST_CASE("a text written from outside is read as a number")
{
    TestWindow window;
    TNValEdit& edit = *window.edit1;
    int changes = 0;
    edit.SetOnChange([&](TNValEdit&) { ++changes; });

    SUBCASE("a grouped number, the caret at the end")
    {
        SetWindowTextW(edit.Handle(), L"3000");
        CHECK(edit.Value() == 3000);
        CHECK(edit.Text() == L"3,000");
        int length = 0;
        CHECK(Selection(edit.Handle(), &length) == 5);
        CHECK(changes == 2); // the outside text, then the field's rendering of it
        CHECK(edit.Modified());
    }
    SUBCASE("the same text again is read too")
    {
        edit.SetMaxDigits(2);
        edit.SetFixDecimal(0);
        edit.SetValue(8.7L);
        REQUIRE(edit.Text() == L"9");
        SetWindowTextW(edit.Handle(), L"9");
        CHECK(edit.Value() == 9);
    }
    SUBCASE("an empty text, and a text that is no number, give 0")
    {
        edit.SetValue(12);
        SetWindowTextW(edit.Handle(), L"");
        CHECK(edit.Value() == 0);
        edit.SetValue(12);
        SetWindowTextW(edit.Handle(), L"12 apples");
        CHECK(edit.Value() == 0);
        CHECK(edit.Text() == L"");
    }
    SUBCASE("text inserted at the selection")
    {
        edit.SetValue(12);
        SendMessageW(edit.Handle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"3"));
        CHECK(edit.Value() == 123);
    }
    SUBCASE("the field's own writes change the text without reading it back")
    {
        edit.SetFixDecimal(2);
        edit.SetValue(1.239L);
        CHECK(edit.Text() == L"1.24");
        CHECK(edit.Value() == 1.239L);
        CHECK(changes == 1);
    }
}

TEST_CASE("nothing shows and nothing is reported while stored settings are applied")
{
    const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    {
        TNValEdit edit(parent, 1, RECT{0, 0, 100, 24});
        int changes = 0;
        edit.SetOnChange([&](TNValEdit&) { ++changes; });
        edit.SetReading(true);
        edit.SetMaxDigits(2);
        edit.SetFixDecimal(0);
        edit.SetZeroDisplay(true);
        edit.SetValue(8);
        CHECK(edit.Text() == L"");
        // A text written before the field first showed a value stays as it is.
        SetWindowTextW(edit.Handle(), L"5");
        CHECK(edit.Value() == 8);
        edit.SetReading(false);
        edit.Loaded();
        CHECK(edit.Text() == L"8");
        CHECK(edit.Fields().SavedValue == 8);
        CHECK(changes == 1);
    }
    DestroyWindow(parent);
}

TEST_CASE("focus and mouse")
{
    TestWindow window;
    TNValEdit& edit1 = *window.edit1;
    TNValEdit& edit2 = *window.edit2;

    SUBCASE("leaving the field drops a pending point and remembers the value")
    {
        window.Activate();
        Type(edit1, L"12.");
        REQUIRE(edit1.Text() == L"12.");
        SetFocus(edit2.Handle());
        CHECK(edit1.Text() == L"12");
        CHECK(edit1.Fields().SavedValue == 12);
    }
    SUBCASE("the focus gained by keyboard selects all, and by a click puts the caret at the end")
    {
        edit1.SetValue(1234);
        edit2.SetValue(5678);
        window.Activate();
        int length = 0;
        CHECK(Selection(edit1.Handle(), &length) == 0);
        CHECK(length == 5);

        Click(window, edit2.Handle());
        REQUIRE(GetFocus() == edit2.Handle());
        CHECK(Selection(edit2.Handle(), &length) == 5);
        CHECK(length == 0);
    }
    SUBCASE("the input method stays closed")
    {
        window.Activate();
        CHECK(ImmGetContext(edit1.Handle()) == nullptr);
    }
}

namespace {

// Pixels of the field's client area in its text colour, drawn as it paints itself.
int pixelsOf(HWND edit, COLORREF color)
{
    RECT client;
    GetClientRect(edit, &client);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageW(edit, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    GdiFlush();
    int count = 0;
    const auto* pixel = static_cast<const DWORD*>(bits);
    for (int i = 0; i < client.right * client.bottom; ++i) {
        const DWORD p = pixel[i];
        count += RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF) == color;
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return count;
}

} // namespace

TEST_CASE("a negative number is drawn in the minus colour")
{
    TestWindow window;
    TNValEdit& edit = *window.edit1;
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF blue = RGB(0, 0, 255);
    edit.SetMinusColor(voxtane::clRed);

    edit.SetValue(-1234);
    CHECK(pixelsOf(edit.Handle(), red) > 0);
    edit.SetValue(1234);
    CHECK(pixelsOf(edit.Handle(), red) == 0);
    CHECK(pixelsOf(edit.Handle(), GetSysColor(COLOR_WINDOWTEXT)) > 0);

    SUBCASE("the parent's hand-back sets the colour and the window's background")
    {
        edit.SetValue(-1);
        const HDC dc = GetDC(edit.Handle());
        LRESULT brush = 0;
        CHECK(TNValEdit::HandleParentMessage(window.hwnd, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                             reinterpret_cast<LPARAM>(edit.Handle()), &brush));
        CHECK(GetTextColor(dc) == red);
        CHECK(GetBkColor(dc) == GetSysColor(COLOR_WINDOW));
        CHECK(brush == reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW)));
        ReleaseDC(edit.Handle(), dc);
        // Not about a TNValEdit: left to the parent.
        CHECK_FALSE(TNValEdit::HandleParentMessage(window.hwnd, WM_CTLCOLOREDIT, 0, 0, &brush));
    }
    SUBCASE("a font colour set from outside is the colour of numbers that are not negative")
    {
        edit.SetValue(-1);
        edit.SetFontColor(voxtane::clBlue);
        CHECK(edit.FontColor() == voxtane::clRed);
        CHECK(edit.PlainColor() == voxtane::clBlue);
        edit.SetValue(1);
        CHECK(pixelsOf(edit.Handle(), blue) > 0);
    }
}
