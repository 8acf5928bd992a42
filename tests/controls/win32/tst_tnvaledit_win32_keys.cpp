// Keystrokes reaching the Win32 TNValEdit as the window's messages: WM_CHAR and WM_KEYDOWN
// sent to the field, dialog keys posted through the window's IsDialogMessage loop, and
// Shift and Ctrl chords as real keyboard input.
#include "TestWindow.h"
#include "Win32Keys.h"

#include <doctest/doctest.h>

#include <functional>

using voxtane::TNValEdit;

namespace {

// One row of the typing table: a name for CAPTURE, settings to apply first, keys in the syntax
// that Type uses, and the expected text, value and beep count.
struct KeyCase {
    const char* name;
    std::function<void(TNValEdit&)> settings;
    const wchar_t* keys;
    const wchar_t* text;
    // The value is compared with == against a long double literal, so each expected decimal is
    // written with the L suffix.
    long double value;
    int beeps;
};

// This is the settings step for rows that keep the defaults; a plain function converts to the
// std::function field.
void none(TNValEdit&) {}

} // namespace

TEST_CASE("typing builds the number at the right end, refusals beep and change nothing")
{
    // Tracing "1..": '1' gives "1", '.' gives "1.", and the second '.' is refused with one beep,
    // leaving text "1.", value 1 and one beep.
    const KeyCase cases[] = {
        {"digits", none, L"123", L"123", 123, 0},
        {"thousands grouped", none, L"1234567", L"1,234,567", 1234567, 0},
        {"a digit beyond MaxDigits beeps", [](TNValEdit& e) { e.SetMaxDigits(2); }, L"856", L"85", 85, 1},
        {"minus then a digit", none, L"-5", L"-5", -5, 0},
        {"a lone minus", none, L"-", L"-", 0, 0},
        {"minus twice is empty", none, L"--", L"", 0, 0},
        {"minus refused without negatives", [](TNValEdit& e) { e.SetPrmtNegative(false); }, L"-5", L"5", 5, 1},
        {"decimals", none, L"1.01", L"1.01", 1.01L, 0},
        {"a pending point", none, L"12.", L"12.", 12, 0},
        {"a second point beeps", none, L"1..", L"1.", 1, 1},
        {"the point refused with FixDecimal 0", [](TNValEdit& e) { e.SetFixDecimal(0); }, L"1.2", L"12", 12, 1},
        {"a decimal beyond FixDecimal beeps", [](TNValEdit& e) {
             // With two decimals allowed, "1.234" stops at "1.23", and the third decimal costs one
             // beep.
             e.SetMaxDigits(5);
             e.SetFixDecimal(2);
         },
         L"1.234", L"1.23", 1.23L, 1},
        {"Backspace at a pending point takes the digit too", none, L"12.{BS}", L"1", 1, 0},
        {"Backspace down to empty", none, L"1.25{BS}{BS}{BS}", L"", 0, 0},
        {"Backspace takes a minus with the last digit", none, L"-5{BS}", L"", 0, 0},
        {"Delete without a selection does nothing", none, L"12{DEL}", L"12", 12, 0},
        {"Delete with DelAllClear empties", [](TNValEdit& e) { e.SetDelAllClear(true); }, L"12{DEL}", L"", 0, 0},
        {"Home selects all and a digit starts afresh", none, L"-12{HOME}7", L"7", 7, 0},
        {"Home selects all and Delete clears", none, L"12{HOME}{DEL}", L"", 0, 0},
        {"Left does nothing", none, L"12{LEFT}3", L"123", 123, 0},
        {"other characters are dropped silently", none, L"1a ,+\b\r\x1b" L"2", L"12", 12, 0},
        {"a full-width digit types two bytes, both dropped", none, L"1\xFF12", L"1", 1, 0},
        {"read-only drops every key silently", [](TNValEdit& e) { e.SetReadOnly(true); }, L"12-.{BS}{DEL}", L"",
         0, 0},
        {"a leading character", [](TNValEdit& e) { e.SetLeadingChar('$'); }, L"-5", L"$-5", -5, 0},
    };
    for (const KeyCase& c : cases) {
        CAPTURE(c.name);
        // Each row gets a fresh window, so settings and text do not carry over from one row to the
        // next.
        TestWindow window;
        TNValEdit& edit = *window.edit1;
        c.settings(edit);
        // The counter is created after the settings are applied, so only beeps caused by the
        // typing are counted.
        BeepCounter beeps;
        // Type uses SendMessageW to a window on this thread, so the field has handled every key
        // before the checks, with no pump needed.
        Type(edit, c.keys);
        CHECK(edit.Text() == c.text);
        CHECK(edit.Value() == c.value);
        CHECK(beeps.count == c.beeps);
        // The caret always ends after the last character, with nothing selected.
        int length = 0;
        // The caret offset equals the text length: "1,234,567" puts it at 9.
        CHECK(Selection(edit.Handle(), &length) == static_cast<int>(edit.Text().size()));
        CHECK(length == 0);
    }
}

TEST_CASE("OnKeyPress sees each byte first and may change or silence it")
{
    TestWindow window;
    TNValEdit& edit = *window.edit1;
    // The key is passed by reference: assigning 0 drops it, and any other value replaces it.
    // Tracing "17,5": '1' is kept, '7' becomes 0, ',' becomes '.', and '5' is kept, giving "1.5".
    edit.SetOnKeyPress([](TNValEdit&, char& key) {
        if (key == ',')
            key = '.';
        else if (key == '7')
            key = 0;
    });
    Type(edit, L"17,5");
    CHECK(edit.Text() == L"1.5");
}

TEST_CASE("Escape brings back the value the field had when it gained the focus")
{
    TestWindow window;
    TNValEdit& edit = *window.edit1;
    // The value is set before Activate, so 5 is the value the field holds when it gains the focus;
    // {BS} removes it and 98 is typed after.
    edit.SetValue(5);
    window.Activate();
    Type(edit, L"{BS}98");
    CHECK(edit.Text() == L"98");
    Type(edit, L"{ESC}");
    CHECK(edit.Value() == 5);
    CHECK(edit.Text() == L"5");

    // In a read-only field, Escape is checked to leave the value 7 that was set while the field
    // already had the focus.
    edit.SetReadOnly(true);
    edit.SetValue(7);
    Type(edit, L"{ESC}");
    CHECK(edit.Value() == 7);
}

TEST_CASE("Enter, Up and Down through the window's dialog manager")
{
    SUBCASE("EnterNext moves the focus on, in an ordinary window and in a dialog")
    {
        // The same steps run in an ordinary window and in a window of the dialog class.
        for (const auto kind : {TestWindow::Kind::Plain, TestWindow::Kind::Dialog}) {
            TestWindow window(kind);
            window.edit1->SetEnterNext(true);
            window.Activate();
            CHECK(window.edit1->KeepsKey(voxtane::KeyOf(VK_RETURN)));
            // The key is posted rather than sent, so it passes through the queue and Pump's
            // IsDialogMessageW just as a real keystroke would.
            PostMessageW(window.edit1->Handle(), WM_KEYDOWN, VK_RETURN, 1);
            window.Pump(50);
            CHECK(GetFocus() == window.edit2->Handle());
            // No command was recorded, so Enter did not reach the window as IDOK.
            CHECK(window.commands.empty());
        }
    }
    SUBCASE("without EnterNext a default button's window takes Enter")
    {
        // Button 103 is the default push button, so the dialog manager turns Enter into IDOK,
        // which formProc records, while the focus and the typed 12 stay in edit1.
        TestWindow window(TestWindow::Kind::WithDefaultButton);
        window.Activate();
        CHECK_FALSE(window.edit1->KeepsKey(voxtane::KeyOf(VK_RETURN)));
        Type(*window.edit1, L"12");
        PostMessageW(window.edit1->Handle(), WM_KEYDOWN, VK_RETURN, 1);
        window.Pump(50);
        CHECK(GetFocus() == window.edit1->Handle());
        CHECK(window.commands == std::vector<WORD>{IDOK});
        CHECK(window.edit1->Value() == 12);
    }
    SUBCASE("Escape reaches the field in an ordinary window, and a dialog takes it")
    {
        TestWindow window;
        window.Activate();
        CHECK(window.edit1->KeepsKey(voxtane::KeyOf(VK_ESCAPE)));
        Type(*window.edit1, L"12");
        PostMessageW(window.edit1->Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
        window.Pump(50);
        // "12" was typed after the field gained the focus on an empty value, so Escape brings the
        // text back to empty.
        CHECK(window.edit1->Text() == L"");
        CHECK(window.commands.empty());

        // In the dialog-class window the field does not keep Escape: the text stays "12" and
        // IDCANCEL is recorded instead.
        TestWindow dialog(TestWindow::Kind::Dialog);
        dialog.Activate();
        CHECK_FALSE(dialog.edit1->KeepsKey(voxtane::KeyOf(VK_ESCAPE)));
        Type(*dialog.edit1, L"12");
        PostMessageW(dialog.edit1->Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
        dialog.Pump(50);
        CHECK(dialog.edit1->Text() == L"12");
        CHECK(dialog.commands == std::vector<WORD>{IDCANCEL});
    }
    SUBCASE("ArrowNext: Down to the next field, Up back; without it the arrows stay in the field")
    {
        TestWindow window;
        window.edit1->SetArrowNext(true);
        // Both fields need the setting, because Up is pressed in edit2.
        window.edit2->SetArrowNext(true);
        window.Activate();
        PostMessageW(window.edit1->Handle(), WM_KEYDOWN, VK_DOWN, 1);
        window.Pump(50);
        CHECK(GetFocus() == window.edit2->Handle());
        PostMessageW(window.edit2->Handle(), WM_KEYDOWN, VK_UP, 1);
        window.Pump(50);
        CHECK(GetFocus() == window.edit1->Handle());

        window.edit1->SetArrowNext(false);
        CHECK_FALSE(window.edit1->KeepsKey(voxtane::KeyOf(VK_DOWN)));
        PostMessageW(window.edit1->Handle(), WM_KEYDOWN, VK_DOWN, 1);
        window.Pump(50);
        CHECK(GetFocus() == window.edit1->Handle());
    }
    SUBCASE("Tab moves on with EnterNext too, and tabbing in selects the whole text")
    {
        TestWindow window;
        window.edit1->SetEnterNext(true);
        // 1234 shows as "1,234", five characters, so selecting the whole text gives start 0 and
        // length 5.
        window.edit2->SetValue(1234);
        window.Activate();
        PostMessageW(window.edit1->Handle(), WM_KEYDOWN, VK_TAB, 1);
        window.Pump(50);
        // REQUIRE stops the subcase here if the focus did not move, since the selection checks
        // would be meaningless.
        REQUIRE(GetFocus() == window.edit2->Handle());
        int length = 0;
        CHECK(Selection(window.edit2->Handle(), &length) == 0);
        CHECK(length == 5);
    }
}

TEST_CASE("Shift and Ctrl chords from the keyboard")
{
    // doctest reruns the test case from the top for each SUBCASE, so every subcase gets a new
    // window that has just been activated.
    TestWindow window;
    TNValEdit& edit = *window.edit1;
    window.Activate();

    SUBCASE("Shift+Delete clears a selection like Delete and copies nothing")
    {
        // The clipboard is seeded with "x" so that finding "x" still there afterwards proves
        // nothing was copied.
        SetClipboardText(L"x");
        Type(edit, L"123{HOME}");
        PressChord(window, {VK_SHIFT, VK_DELETE});
        CHECK(edit.Text() == L"");
        CHECK(ClipboardText() == L"x");
    }
    SUBCASE("Shift+Home selects all like Home")
    {
        Type(edit, L"123");
        PressChord(window, {VK_SHIFT, VK_HOME});
        int length = 0;
        CHECK(Selection(edit.Handle(), &length) == 0);
        CHECK(length == 3);
    }
    SUBCASE("Ctrl+V and Shift+Insert paste the whole value")
    {
        Type(edit, L"56");
        // Pasting "1,234" over "56" is checked to give 1234, so the clipboard's number replaces
        // the value rather than being merged with it.
        SetClipboardText(L"1,234");
        PressChord(window, {VK_CONTROL, 'V'});
        CHECK(edit.Value() == 1234);
        SetClipboardText(L"77");
        PressChord(window, {VK_SHIFT, VK_INSERT});
        CHECK(edit.Value() == 77);
        CHECK(edit.Text() == L"77");
    }
    SUBCASE("Ctrl+A selects nothing: Ctrl with a letter but C, V, X and Z types nothing")
    {
        Type(edit, L"8");
        PressChord(window, {VK_CONTROL, 'A'});
        int length = 0;
        // A caret at 1 with length 0 after Ctrl+A shows that the single digit "8" was not
        // selected.
        CHECK(Selection(edit.Handle(), &length) == 1);
        CHECK(length == 0);
        Type(edit, L"-");
        CHECK(edit.Text() == L"-8");
        PressChord(window, {VK_CONTROL, 'B'});
        CHECK(edit.Text() == L"-8");
    }
    SUBCASE("Ctrl+V does nothing while read-only, and Ctrl+C still copies")
    {
        Type(edit, L"42{HOME}");
        // Read-only is set after {HOME} has selected all, so Ctrl+C has "42" selected to copy.
        edit.SetReadOnly(true);
        SetClipboardText(L"9");
        PressChord(window, {VK_CONTROL, 'V'});
        CHECK(edit.Value() == 42);
        PressChord(window, {VK_CONTROL, 'C'});
        CHECK(ClipboardText() == L"42");
    }
}
