// The Win32 TNValEdit's window messages apart from typing: clipboard commands, text written
// from outside, focus, mouse, the input method, and the font colour drawn through the
// parent's hand-back.
#include "TestWindow.h"

#include "NValEditTexts.h"
#include "PlatformServices.h"
#include "Utf16Text.h"

#include <doctest/doctest.h>

#include <imm.h>

#include <stdexcept>
#include <vector>

using voxtane::TNValEdit;

TEST_CASE("paste replaces the whole value with the clipboard's number")
{
    // One paste row: a name, the clipboard text, and the value and text expected afterwards.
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
        // "56" is typed and the caret is placed between its digits, so a paste that inserted at
        // the caret would give a different result from one that replaces the whole value.
        Type(edit, L"56");
        SendMessageW(edit.Handle(), EM_SETSEL, 1, 1); // the caret between the digits
        if (c.clipboard)
            SetClipboardText(c.clipboard);
        else
            EmptyTheClipboard();
        // WM_PASTE is sent straight to the field, with no keyboard involved.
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
        // "1,234" is five characters, so 4..5 selects the final "4"; only that digit is copied,
        // yet the whole value is expected to clear.
        SendMessageW(edit.Handle(), EM_SETSEL, 4, 5);
        SendMessageW(edit.Handle(), WM_CUT, 0, 0);
        CHECK(ClipboardText() == L"4");
        CHECK(edit.Value() == 0);
        CHECK(edit.Text() == L"");
    }
    SUBCASE("clear with nothing selected clears the value")
    {
        Type(edit, L"12");
        // No selection is made before WM_CLEAR.
        SendMessageW(edit.Handle(), WM_CLEAR, 0, 0);
        CHECK(edit.Value() == 0);
        CHECK(edit.Text() == L"");
    }
    SUBCASE("undo with nothing to undo reads the text back")
    {
        // With two digits and no decimals, 8.7 renders as "9"; undo then reads that text back, so
        // the value becomes 9 rather than 8.7.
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
        // The message path and the keyboard path run in turn on the same field; SetValue(0) at the
        // end of the loop resets it between rounds.
        for (const bool byKeyboard : {false, true}) {
            CAPTURE(byKeyboard);
            Type(edit, L"1234{HOME}");
            SendMessageW(edit.Handle(), WM_CUT, 0, 0);
            REQUIRE(edit.Text() == L"");
            if (byKeyboard)
                PressChord(window, {VK_MENU, VK_BACK});
            else
                SendMessageW(edit.Handle(), EM_UNDO, 0, 0);
            // Either outcome is accepted, empty with 0 or "1,234" with 1234; the check is that the
            // value matches the text shown.
            CHECK(edit.Value() == (edit.Text().empty() ? 0 : 1234));
            // doctest cannot decompose an expression joined with ||, so the whole condition is
            // wrapped in extra parentheses.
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
    // Each SUBCASE reruns the setup, so changes starts at 0 every time.
    edit.SetOnChange([&](TNValEdit&) { ++changes; });

    SUBCASE("a grouped number, the caret at the end")
    {
        // "3000" renders as "3,000", so the caret at the end is offset 5.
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
        // The text written is identical to the text already shown, "9", and it is still expected
        // to be read back.
        SetWindowTextW(edit.Handle(), L"9");
        CHECK(edit.Value() == 9);
    }
    SUBCASE("an empty text, and a text that is no number, give 0")
    {
        edit.SetValue(12);
        SetWindowTextW(edit.Handle(), L"");
        CHECK(edit.Value() == 0);
        edit.SetValue(12);
        // A trailing word makes the whole text not a number, so the value is expected to become 0
        // and the text to empty.
        SetWindowTextW(edit.Handle(), L"12 apples");
        CHECK(edit.Value() == 0);
        CHECK(edit.Text() == L"");
    }
    SUBCASE("text inserted at the selection")
    {
        edit.SetValue(12);
        // EM_REPLACESEL with FALSE marks the change as one that cannot be undone; "3" added to
        // "12" is expected to give 123.
        SendMessageW(edit.Handle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"3"));
        CHECK(edit.Value() == 123);
    }
    SUBCASE("the field's own writes change the text without reading it back")
    {
        edit.SetFixDecimal(2);
        // 1.239 is shown rounded to "1.24", but the value keeps 1.239 and OnChange fires once, so
        // the field's own write is not parsed back.
        edit.SetValue(1.239L);
        CHECK(edit.Text() == L"1.24");
        CHECK(edit.Value() == 1.239L);
        CHECK(changes == 1);
    }
}

TEST_CASE("OnValueChanged follows the value and the number shown, not the text")
{
    TestWindow window;
    TNValEdit& edit = *window.edit1;
    edit.SetMaxDigits(2);
    edit.SetFixDecimal(0);
    int reports = 0;
    edit.SetOnValueChanged([&](TNValEdit&) { ++reports; });
    edit.SetValue(8.7L);
    edit.SetValue(9.2L); // shows 9 again
    edit.SetValue(9.2L);
    // Trace: 8.7 gives report 1; 9.2 changes the value although "9" still shows, giving report 2;
    // 9.2 again gives none. Then {BS} empties the field to 0 for report 3, and "5" gives report 4.
    CHECK(reports == 2);
    Type(edit, L"{BS}5");
    CHECK(reports == 4);
}

TEST_CASE("at design time a conflicting value from a message is reported, not thrown")
{
    TestWindow window;
    TNValEdit& edit = *window.edit1;
    std::vector<std::wstring> messages;
    // The lambda holds messages by reference, so the previous handler is restored before the
    // checks and before messages goes out of scope.
    const auto previous = voxtane::SetShowMessageHandler([&](HWND, const std::wstring& m) { messages.push_back(m); });
    edit.SetFixDecimal(2);
    edit.SetDesigning(true);
    // 1.239 has three decimals against FixDecimal 2, so it conflicts; the text is checked to stay
    // exactly as written.
    SetWindowTextW(edit.Handle(), L"1.239");
    voxtane::SetShowMessageHandler(previous);
    CHECK(messages == std::vector<std::wstring>{L"FixDecimal と矛盾します"});
    CHECK(edit.Text() == L"1.239");
}

TEST_CASE("nothing shows and nothing is reported while stored settings are applied")
{
    // A hidden STATIC window is used as the parent, with no TestWindow and no subclass, so nothing
    // calls Loaded until the test does.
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
        // Although ZeroDisplay is on and the value is 8, nothing is shown while reading.
        CHECK(edit.Text() == L"");
        // A text written before the field first showed a value stays as it is.
        SetWindowTextW(edit.Handle(), L"5");
        CHECK(edit.Value() == 8);
        // Reading is turned off before Loaded, which is where the field first shows 8, saves it
        // and reports its single change.
        edit.SetReading(false);
        edit.Loaded();
        CHECK(edit.Text() == L"8");
        CHECK(edit.Fields().SavedValue == 8);
        CHECK(changes == 1);
    }
    // The field was destroyed at the end of the inner block, before its parent window.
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
        // SetFocus moves the focus away from edit1 synchronously, so the checks see the result of
        // leaving without a pump.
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
        // Activate gives edit1 the focus with SetFocus, which counts as gaining it by keyboard:
        // start 0, length 5 over "1,234".
        CHECK(Selection(edit1.Handle(), &length) == 0);
        CHECK(length == 5);

        // A real mouse click gives edit2 the focus, putting the caret at 5 after "5,678" with
        // nothing selected.
        Click(window, edit2.Handle());
        REQUIRE(GetFocus() == edit2.Handle());
        CHECK(Selection(edit2.Handle(), &length) == 5);
        CHECK(length == 0);
    }
    SUBCASE("a click on the focused field puts the caret at the end; a double click keeps its word")
    {
        edit1.SetValue(1234);
        window.Activate();
        Click(window, edit1.Handle());
        int length = 0;
        CHECK(Selection(edit1.Handle(), &length) == 5);
        CHECK(length == 0);

        // Waiting longer than the double-click time keeps the next click from pairing with the
        // previous one.
        Sleep(GetDoubleClickTime() + 50);
        Click(window, edit1.Handle(), 2);
        Selection(edit1.Handle(), &length);
        CHECK(length > 0);
        // The release ended the double click: the next click is an ordinary one.
        Sleep(GetDoubleClickTime() + 50);
        Click(window, edit1.Handle());
        CHECK(Selection(edit1.Handle(), &length) == 5);
        CHECK(length == 0);
    }
    SUBCASE("the input method stays closed")
    {
        window.Activate();
        // A null input context means no input method is attached to the field.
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
    // The negative height in the following line makes the DIB top-down, so pixel i is row i /
    // width, column i % width, counted from the top-left.
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The screen DC is needed only to create the DC and the bitmap, so it is released straight
    // away.
    ReleaseDC(nullptr, screen);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    // WM_PRINTCLIENT asks the field to paint its client area, background included, into the memory
    // DC.
    SendMessageW(edit, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    // GdiFlush makes sure the drawing is finished before the bits are read directly.
    GdiFlush();
    int count = 0;
    const auto* pixel = static_cast<const DWORD*>(bits);
    for (int i = 0; i < client.right * client.bottom; ++i) {
        const DWORD p = pixel[i];
        // Each 32-bit pixel holds blue in bits 0–7, green in 8–15 and red in 16–23, so RGB
        // rebuilds a COLORREF for an exact comparison.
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
    // A positive number is expected in the system window-text colour.
    CHECK(pixelsOf(edit.Handle(), GetSysColor(COLOR_WINDOWTEXT)) > 0);

    SUBCASE("the parent's hand-back sets the colour and the window's background")
    {
        edit.SetValue(-1);
        const HDC dc = GetDC(edit.Handle());
        LRESULT brush = 0;
        // This calls the hand-back directly, as formProc would: wParam is the DC and lParam is the
        // field's handle.
        CHECK(TNValEdit::HandleParentMessage(window.hwnd, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                             reinterpret_cast<LPARAM>(edit.Handle()), &brush));
        CHECK(GetTextColor(dc) == red);
        CHECK(GetBkColor(dc) == GetSysColor(COLOR_WINDOW));
        CHECK(brush == reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW)));
        ReleaseDC(edit.Handle(), dc);
        // Not about a TNValEdit: left to the parent.
        CHECK_FALSE(TNValEdit::HandleParentMessage(window.hwnd, WM_CTLCOLOREDIT, 0, 0, &brush));
    }
    SUBCASE("a disabled or read-only field")
    {
        edit.SetValue(-1234);
        EnableWindow(edit.Handle(), FALSE);
        // A disabled field draws gray text, not red.
        CHECK(pixelsOf(edit.Handle(), red) == 0);
        CHECK(pixelsOf(edit.Handle(), GetSysColor(COLOR_GRAYTEXT)) > 0);
        EnableWindow(edit.Handle(), TRUE);
        edit.SetReadOnly(true);
        // A read-only field keeps the red, on a button-face background.
        CHECK(pixelsOf(edit.Handle(), red) > 0);
        CHECK(pixelsOf(edit.Handle(), GetSysColor(COLOR_BTNFACE)) > 0);
    }
    SUBCASE("a font colour set from outside is the colour of numbers that are not negative")
    {
        edit.SetValue(-1);
        edit.SetFontColor(voxtane::clBlue);
        // While the value is negative, FontColor reports the minus colour and PlainColor holds the
        // colour that was set.
        CHECK(edit.FontColor() == voxtane::clRed);
        CHECK(edit.PlainColor() == voxtane::clBlue);
        edit.SetValue(1);
        CHECK(pixelsOf(edit.Handle(), blue) > 0);
    }
}

// A step of the field's own that throws (here its OnKeyPress handler) ends at the subclass
// procedure: the key changes nothing, and a warning box owned by the window tells of it once
// the message is done, once however many messages fail before it opens.
TEST_CASE("a failing step shows a warning once the message is done")
{
    TestWindow window;
    window.Activate();
    std::vector<std::wstring> warnings;
    std::vector<HWND> owners;
    // The lambda holds the two vectors by reference, so the previous handler is put back before
    // the test ends.
    const auto previous = voxtane::SetWarningHandler([&](HWND owner, const std::wstring& caption, const std::wstring& text) {
        owners.push_back(owner);
        warnings.push_back(caption + L"|" + text);
    });
    TNValEdit& edit = *window.edit1;
    // "12" is typed before the throwing handler is installed, so that text is the one expected to
    // survive.
    Type(edit, L"12");
    edit.SetOnKeyPress([](TNValEdit&, char&) { throw std::runtime_error("no memory left"); });

    Type(edit, L"56");
    // Right after the failing keys no warning has been shown yet; it waits until the queue is
    // pumped.
    CHECK(warnings.empty());
    window.Pump(100);
    const std::wstring expected = L"警告|数値欄の操作を完了できませんでした。\nno memory left";
    // Both '5' and '6' failed, yet exactly one warning is expected, owned by the window.
    CHECK(warnings == std::vector<std::wstring>{expected});
    CHECK(owners == std::vector<HWND>{window.hwnd});
    CHECK(edit.Text() == L"12");

    // Once the box is closed, a new failure shows again.
    Type(edit, L"7");
    window.Pump(100);
    // "7" failed after the first box had closed, so a second warning is shown.
    CHECK(warnings.size() == 2);
    voxtane::SetWarningHandler(previous);
}
