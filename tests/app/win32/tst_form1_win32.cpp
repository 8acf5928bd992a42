// The Win32 main window, created in-process under Wine on an X server of the test's own:
// what its real controls show. Their places, captions, states and orders against the layout
// table and the design; messages and keys through the real loop; the list, the clipboard's
// bytes as Windows programs read them, the warning boxes, the tooltip and the names screen
// readers read. What the window decides is FormCore's, tested in tests/app/tst_formcore.cpp.
#include "NValKeyEntry.h"

#include "DesignedTabStops.h"
#include "Form1Design.h"
#include "FormLayout.h"
#include "LabelPanel.h"
#include "MessageLoop.h"
#include "OutputList.h"
#include "PlatformServices.h"
#include "RunWindow.h"
#include "SystemErrorText.h"
#include "TForm1.h"
#include "TestRandomSources.h"
#include "TextFieldPastes.h"
#include "Utf16Text.h"
#include "WideText.h"

#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>
#include <richedit.h>
#include <windowsx.h>

#include <doctest/doctest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace voxtane;

namespace {

// Handles the form's messages until settleMs milliseconds have passed. Each turn drains every
// queued message through ProcessMessage, then waits for new input or the deadline. It does not
// return when the queue empties, so a call always lasts at least settleMs and catches messages
// posted during that span.
void Pump(TForm1& form, int settleMs = 30)
{
    const ULONGLONG quietUntil = GetTickCount64() + static_cast<ULONGLONG>(settleMs);
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            ProcessMessage(form, message);
        const ULONGLONG now = GetTickCount64();
        if (now >= quietUntil)
            return;
        // QS_ALLINPUT wakes the wait on any new message, so posted messages are handled as they
        // arrive; the timeout is only the time left before the deadline.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(quietUntil - now), QS_ALLINPUT);
    }
}

// Sizes the buffer from the reported length plus one for the terminator, then trims it to the
// count actually copied, so the result holds no trailing null.
std::wstring Text(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

// A class name longer than 63 characters would be cut short; every name compared in this file is
// shorter.
std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// Gives the control's rectangle in its parent's client coordinates. The screen rectangle is mapped
// as two points, so right and bottom stay exclusive edges, like the design's places.
RECT ClientBounds(HWND control)
{
    RECT bounds;
    GetWindowRect(control, &bounds);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

// Lets CHECK compare RECTs; all four edges must match.
bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Keeps only the low byte of each UTF-16 unit, so any character above U+00FF comes out wrong; the
// result goes only into captured messages.
std::string Narrow(std::wstring_view text)
{
    return std::string(text.begin(), text.end());  // for messages only
}

// Splits on CR LF and keeps only the pieces that end in one, so text after the last CR LF is
// dropped. For example, "ab\r\ncd" gives the single line "ab", and an empty string gives none.
std::vector<std::wstring> Lines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    for (std::size_t from = 0, end; (end = text.find(L"\r\n", from)) != std::wstring::npos; from = end + 2)
        lines.push_back(text.substr(from, end - from));
    return lines;
}

// The result of ReadClipboard. Each optional is empty when its format was absent, and marks pairs
// each of the three history format names with its DWORD, if one was present.
struct ClipboardContents {
    std::optional<std::wstring> unicode;
    std::optional<std::string> bytes;  // CF_TEXT
    std::vector<std::pair<std::wstring, std::optional<DWORD>>> marks;
};

// Copies the whole global memory block behind a format. The block may be larger than the data, so
// callers cut at the terminator themselves. The clipboard must already be open.
std::optional<std::string> Data(UINT format)
{
    const HANDLE data = GetClipboardData(format);
    if (!data)
        return std::nullopt;
    const auto* bytes = static_cast<const char*>(GlobalLock(data));
    std::string copy(bytes, GlobalSize(data));
    GlobalUnlock(data);
    return copy;
}

// Opens the clipboard with no owner window and reads both text formats and the three registered
// marks before closing it. REQUIRE ends the case if another thread holds the clipboard open.
ClipboardContents ReadClipboard()
{
    ClipboardContents contents;
    REQUIRE(OpenClipboard(nullptr));
    if (const auto text = Data(CF_UNICODETEXT)) {
        const auto* units = reinterpret_cast<const wchar_t*>(text->data());
        // Stops at the first null unit, or at the end of the block if there is none, because the
        // block can be larger than the text.
        contents.unicode = std::wstring(units, wcsnlen(units, text->size() / sizeof(wchar_t)));
    }
    if (const auto text = Data(CF_TEXT))
        contents.bytes = std::string(text->c_str());
    for (const wchar_t* name :
         {L"ExcludeClipboardContentFromMonitorProcessing", L"CanIncludeInClipboardHistory", L"CanUploadToCloudClipboard"}) {
        std::optional<DWORD> value;
        // RegisterClipboardFormatW gives the same id for a name that is already registered, so
        // this finds the format the program placed. A block shorter than a DWORD leaves the value
        // empty.
        if (const auto data = Data(RegisterClipboardFormatW(name)); data && data->size() >= sizeof(DWORD))
            value = *reinterpret_cast<const DWORD*>(data->data());
        contents.marks.emplace_back(name, value);
    }
    CloseClipboard();
    return contents;
}

// Replaces the clipboard's contents with one CF_UNICODETEXT entry, terminator included. After
// SetClipboardData the system owns the memory, so it is not freed here.
void SetClipboardText(const std::wstring& text)
{
    REQUIRE(OpenClipboard(nullptr));
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// Answers the next warning box the window shows, from another thread, and keeps its
// caption, text and icon.
class WarningWatcher {
public:
    // The thread polls up to 500 times, 20 ms apart (about ten seconds), for a visible window of
    // the standard dialog class. It reads and answers the first one it finds, then ends. Only seen
    // is atomic, so the test reads the other fields after seen is true.
    WarningWatcher()
        : thread_([this] {
              for (int tries = 0; tries < 500 && !stop_; ++tries) {
                  if (const HWND box = FindWindowW(L"#32770", nullptr); box && IsWindowVisible(box)) {
                      caption = Text(box);
                      text = Text(GetDlgItem(box, 0xFFFF));
                      buttons = 0;
                      // The button count is reset and recounted on each find, so it reflects only
                      // the box that was answered.
                      for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                          // A static control with the SS_ICON style is the box's icon; hasIcon is
                          // true only if that control holds an icon handle.
                          if (ClassOf(child) == L"Static" && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                              hasIcon = SendMessageW(child, STM_GETICON, 0, 0) != 0;
                          if (ClassOf(child) == L"Button") {
                              ++buttons;
                              buttonCaption = Text(child);
                          }
                      }
                      // The message is posted rather than sent, so this thread does not block on
                      // the test thread, which sits in the box's own modal loop. IDOK closes the
                      // box.
                      PostMessageW(box, WM_COMMAND, IDOK, 0);
                      seen = true;
                      return;
                  }
                  Sleep(20);
              }
          })
    {
    }
    // Setting stop_ ends the polling at its next try, so a watcher that never saw a box is joined
    // within about 20 ms.
    ~WarningWatcher()
    {
        stop_ = true;
        thread_.join();
    }

    // Atomic because the test thread reads it while the watcher thread may still be writing it.
    std::atomic<bool> seen = false;
    std::wstring caption;
    std::wstring text;
    std::wstring buttonCaption;
    int buttons = 0;
    bool hasIcon = false;

private:
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

// Answers every warning box while it lives, from another thread, counting them and keeping
// the last one's caption and text.
class BoxCounter {
public:
    // Unlike WarningWatcher, it keeps answering boxes until it is destroyed. After each box it
    // waits up to 250 tries of 20 ms for that window to go, so one box is not counted twice.
    BoxCounter()
        : thread_([this] {
              while (!stop_) {
                  const HWND box = FindWindowW(L"#32770", nullptr);
                  if (!box || !IsWindowVisible(box)) {
                      Sleep(20);
                      continue;
                  }
                  {
                      // The test thread reads these through Caption and LastText, so they are
                      // written under the mutex.
                      const std::lock_guard lock(mutex_);
                      caption_ = Text(box);
                      text_ = Text(GetDlgItem(box, 0xFFFF));
                  }
                  PostMessageW(box, WM_COMMAND, IDOK, 0);
                  // The count rises once the answer is posted, which may be before the box has
                  // closed.
                  ++boxes;
                  for (int wait = 0; wait < 250 && IsWindow(box); ++wait)
                      Sleep(20);
              }
          })
    {
    }
    ~BoxCounter()
    {
        stop_ = true;
        thread_.join();
    }

    std::wstring Caption() const
    {
        const std::lock_guard lock(mutex_);
        return caption_;
    }
    std::wstring LastText() const
    {
        const std::lock_guard lock(mutex_);
        return text_;
    }

    std::atomic<int> boxes = 0;

private:
    mutable std::mutex mutex_;
    std::wstring caption_;
    std::wstring text_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

// What the program writes to standard error while `step` runs.
template <typename Step>
std::string StandardErrorOf(Step&& step)
{
    // Swaps the process's standard error handle for a temporary file while step runs, then reads
    // the file back from its start. Only writes that go through the handle GetStdHandle gives are
    // caught. The saved handle is put back before the file is read.
    wchar_t directory[MAX_PATH];
    wchar_t path[MAX_PATH];
    GetTempPathW(MAX_PATH, directory);
    // With 0 as the unique number, GetTempFileNameW makes a unique name and creates the file;
    // CREATE_ALWAYS then opens it empty.
    GetTempFileNameW(directory, L"err", 0, path);
    const HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
    REQUIRE(file != INVALID_HANDLE_VALUE);
    const HANDLE saved = GetStdHandle(STD_ERROR_HANDLE);
    SetStdHandle(STD_ERROR_HANDLE, file);
    step();
    SetStdHandle(STD_ERROR_HANDLE, saved);
    // After the writes the file pointer is at the end, so it is moved back before ReadFile, and
    // the string is cut to the bytes actually read.
    std::string written(static_cast<std::size_t>(GetFileSize(file, nullptr)), '\0');
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    DWORD read = 0;
    ReadFile(file, written.data(), static_cast<DWORD>(written.size()), &read, nullptr);
    written.resize(read);
    CloseHandle(file);
    DeleteFileW(path);
    return written;
}

// What the program loads before it creates its window.
struct Libraries {
    // Registers the common control classes and loads the RichEdit library once per process,
    // through a function-local static, the first time any case builds one. Later constructions do
    // nothing.
    Libraries()
    {
        static const bool loaded = [] {
            INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
            InitCommonControlsEx(&controls);
            OutputList::LoadRichEdit();
            return true;
        }();
        // The cast only marks the flag as used.
        static_cast<void>(loaded);
    }
};

// The window as the program shows it: created, shown, activated.
template <typename Source = CountingRandomSource>
struct ShownWith {
    // The member initializers have already created the form. Showing it, activating it and pumping
    // for 100 ms let it handle its first messages before a case begins.
    ShownWith()
    {
        ShowWindow(form.Handle(), SW_SHOW);
        SetForegroundWindow(form.Handle());
        Pump(form, 100);
    }

    // BM_CLICK is sent, so the form gets the click's notification before SendMessageW returns; the
    // pump then handles whatever the click posted.
    void Click(HWND button)
    {
        SendMessageW(button, BM_CLICK, 0, 0);
        Pump(form);
    }

    // The list's text as another program reads it, each line ending in CR LF.
    std::wstring ListText() const
    {
        // Asks the RichEdit for its length in UTF-16 units (code page 1200) counted with CR LF
        // line ends, then copies that many units plus a terminator. The string is cut to the count
        // EM_GETTEXTEX returns. Without GT_USECRLF the RichEdit gives bare CRs, and Lines would
        // find no lines.
        const HWND list = (*this)["Memo1"];
        GETTEXTLENGTHEX lengthQuery{GTL_USECRLF | GTL_NUMCHARS | GTL_PRECISE, 1200};
        const auto length = SendMessageW(list, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&lengthQuery), 0);
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        GETTEXTEX query{static_cast<DWORD>(text.size() * sizeof(wchar_t)), GT_USECRLF, 1200, nullptr, nullptr};
        text.resize(static_cast<std::size_t>(SendMessageW(list, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&query),
                                                          reinterpret_cast<LPARAM>(text.data()))));
        return text;
    }

    // Focuses the control and pumps, so the focus change is handled first. REQUIRE ends the case
    // if the control cannot take the focus, as a disabled one cannot. The key is posted, so it
    // goes through ProcessMessage like real input. The lParam values give a repeat count of 1 and,
    // for the key-up, the previous-state and transition bits.
    void PressKey(HWND focus, WORD key)
    {
        SetFocus(focus);
        Pump(form);
        REQUIRE(GetFocus() == focus);
        PostMessageW(focus, WM_KEYDOWN, key, 1);
        PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
        Pump(form);
    }

    // Gives null for a control without a window of its own, as the first case expects for the
    // container panel and the bevels.
    HWND operator[](ControlId id) const { return form.Control(id); }
    // A control by the form's name of it.
    HWND operator[](const char* name) const { return form.Control(ControlNamed(name).id); }
    // Keeps the order of the names, so the result can be compared element by element with a walked
    // tab order.
    std::vector<HWND> Windows(const std::vector<std::string_view>& names) const
    {
        std::vector<HWND> windows;
        for (std::string_view name : names)
            windows.push_back(form.Control(ControlNamed(name).id));
        return windows;
    }
    // Returns the TNValEdit object rather than its window, so a case can set a value through the
    // field's own SetValue.
    TNValEdit& Field(const char* name) const { return form.NumericField(ControlNamed(name).id); }

    Libraries libraries;
    Source random;
    TForm1 form{&random};
};
using Shown = ShownWith<>;

// IsWindowEnabled returns a BOOL; comparing with FALSE gives a bool that CHECK can compare with
// the table's flags.
bool Enabled(HWND window)
{
    return IsWindowEnabled(window) != FALSE;
}

// The controls Tab visits, from `from` round to it.
std::vector<HWND> TabOrder(const TForm1& form, HWND from)
{
    // Starts with from and follows GetNextDlgTabItem until the walk comes back to from. The cap of
    // 30 ends the walk if the cycle never returns to from.
    std::vector<HWND> order{from};
    for (HWND next = GetNextDlgTabItem(form.Handle(), from, FALSE); next != from && order.size() < 30;
         next = GetNextDlgTabItem(form.Handle(), next, FALSE))
        order.push_back(next);
    return order;
}

// The window class of each control of the design.
const wchar_t* WindowClassOf(std::string_view name)
{
    // Derives the expected class from the name's prefix alone. Any name that matches none of
    // these, such as a radio button, a check box, the group box or the run button, is expected to
    // be a Button.
    if (name == "Memo1")
        return L"RichEdit50W";
    if (name.starts_with("Panel"))
        return L"Static";
    if (name.starts_with("Edit") || name.starts_with("NValEdit"))
        return L"Edit";
    return L"Button";
}

// Finds a numeric field's stored settings; REQUIRE ends the case if the id has none.
const NumericFieldLayout& NumericLayout(ControlId id)
{
    const auto fields = NumericFieldLayouts();
    const auto found = std::find_if(fields.begin(), fields.end(), [id](const auto& field) { return field.id == id; });
    REQUIRE(found != fields.end());
    return *found;
}

} // namespace

// Checks the real window against two sources, the written design with the client-area places it
// computes and the layout table. The table also gives the expected z-order and Tab order.
TEST_CASE("the real controls match the layout table and the window's design: place, class, caption, state and tab order")
{
    Shown shown;
    TForm1& form = shown.form;
    // Every expected place is in 96-DPI units; at another DPI every window would be scaled and the
    // place checks would fail.
    REQUIRE(GetDpiForWindow(form.Handle()) == 96);

    CHECK(Text(form.Handle()) == L"Voxtane");
    CHECK(Text(form.Handle()) == Utf8ToWide(Form1Layout.caption));
    RECT client;
    GetClientRect(form.Handle(), &client);
    // The size is checked as literal numbers and also against the table, so a change to the table
    // alone still fails here.
    CHECK(client.right == 357);
    CHECK(client.bottom == 317);
    CHECK(client.right == Form1Layout.clientWidth);
    CHECK(client.bottom == Form1Layout.clientHeight);
    const LONG style = GetWindowLongW(form.Handle(), GWL_STYLE);
    CHECK((style & WS_MINIMIZEBOX) != 0);
    CHECK((style & WS_MAXIMIZEBOX) != 0);
    CHECK((style & WS_SYSMENU) != 0);
    // Without a thick frame the window cannot be resized by dragging its border, though it keeps
    // the maximize box.
    CHECK((style & WS_THICKFRAME) == 0);

    // The window's written design, not read from the table. The radio buttons stood on a
    // panel at (4, 0), the check boxes in a group box at (8, 25); here they are the
    // window's own children at the same place on screen.
    for (const form1_design::DesignedControl& designed : form1_design::Controls) {
        CAPTURE(std::string(designed.name));
        // Panel5 and the bevels get no window, so looking them up would give null.
        if (designed.name == "Panel5" || designed.name.starts_with("Bevel"))
            continue;
        const HWND control = shown[std::string(designed.name).c_str()];
        REQUIRE(control != nullptr);
        CHECK(GetParent(control) == form.Handle());
        const form1_design::ClientRect place = form1_design::InClientArea(designed);
        // InClientArea gives exclusive right and bottom edges, the same form as the rectangle
        // ClientBounds maps from GetWindowRect.
        CHECK(ClientBounds(control) == RECT{place.left, place.top, place.right, place.bottom});
        // Class names are compared without regard to case, the way Windows matches them.
        CHECK(_wcsicmp(ClassOf(control).c_str(), WindowClassOf(designed.name)) == 0);
        CHECK((Text(control) == Utf8ToWide(designed.caption)));
        CHECK(Enabled(control) == designed.enabled);
    }

    // The same from the table: every control but the container panel and the painted
    // bevels is a window, once, at its place, with its caption and its starting state.
    std::vector<HWND> tableTabOrder;
    // The windows in table order, compared with the real z-order below.
    std::vector<HWND> tableWindows;
    for (const ControlLayout& control : FormControls()) {
        CAPTURE(std::string(control.name));
        if (control.kind == ControlKind::Panel || control.kind == ControlKind::Bevel) {
            CHECK(shown[control.id] == nullptr);
            continue;
        }
        const HWND window = shown[control.id];
        REQUIRE(window != nullptr);
        tableWindows.push_back(window);
        const DesignRect bounds = ClientBounds(control.id);
        CHECK(ClientBounds(window) == RECT{bounds.left, bounds.top, bounds.Right(), bounds.Bottom()});
        // A numeric field shows its stored value, truncated to a whole number, in place of a
        // caption.
        if (control.kind == ControlKind::NumericField)
            CHECK(Text(window) == std::to_wstring(static_cast<int>(NumericLayout(control.id).value)));
        else
            CHECK((Text(window) == Utf8ToWide(control.caption)));
        CHECK(Enabled(window) == control.enabled);
        if (control.kind == ControlKind::RadioButton || control.kind == ControlKind::CheckBox)
            CHECK((Button_GetCheck(window) == BST_CHECKED) == control.checked);
        // Tab takes the controls that take the focus in the table's order, the selected
        // radio button of the two, and passes disabled ones by.
        if (IsTabStop(control.kind) && control.enabled && (control.kind != ControlKind::RadioButton || control.checked))
            tableTabOrder.push_back(window);
    }
    // The z-order that screen readers walk is the table's order too, the first on top.
    std::vector<HWND> zOrder;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT walks down, so the list runs from top to
    // bottom.
    for (HWND child = GetWindow(form.Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        zOrder.push_back(child);
    // Only the form's direct children are walked. This matches the table only because every
    // windowed control is a child of the form, as the design loop above checked.
    CHECK(zOrder == tableWindows);

    // The walk starts at the selected mode button, where the focus starts, and the whole cycle is
    // compared.
    const std::vector<HWND> tabOrder = TabOrder(form, shown["RadioButton1"]);
    CHECK(tabOrder == tableTabOrder);
    // Tab as the design orders it, with the pattern field passed by while it is disabled.
    CHECK(tabOrder == shown.Windows(DesignedTabStops(false)));

    // Every windowed control except the list is checked for the same height, weight and character
    // set; only the face name differs between the window's face and the label face.
    SUBCASE("fonts: the window's face, and the label face for the panels and the run button")
    {
        for (const form1_design::DesignedControl& designed : form1_design::Controls) {
            if (designed.name == "Memo1" || designed.name == "Panel5" || designed.name.starts_with("Bevel"))
                continue;
            const ControlLayout& control = ControlNamed(designed.name);
            // WM_GETFONT gives null for a control that draws with the system font, so REQUIRE ends
            // the case if the form never set a font on it.
            const auto font = reinterpret_cast<HFONT>(SendMessageW(shown[control.id], WM_GETFONT, 0, 0));
            REQUIRE(font);
            LOGFONTW face{};
            GetObjectW(font, sizeof face, &face);
            const bool labelFace = designed.labelFont;
            CAPTURE(std::string(designed.name));
            // A negative lfHeight is a character height, here 13 pixels at 96 DPI.
            CHECK(face.lfHeight == -13);
            CHECK(face.lfCharSet == SHIFTJIS_CHARSET);
            CHECK(face.lfWeight == FW_NORMAL);
            CHECK(!face.lfItalic);
            CHECK(!face.lfUnderline);
            CHECK((std::wstring(face.lfFaceName) == (labelFace ? L"ＭＳ Ｐゴシック" : L"ＭＳ ゴシック")));
            CHECK((std::wstring(face.lfFaceName) == Utf8ToWide(Font(control.font).face)));
        }
        // The RichEdit keeps the font as its text's format: 13 pixels are 195 twips at 96 DPI.
        CHARFORMAT2W format{};
        format.cbSize = sizeof format;
        SendMessageW(shown["Memo1"], EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
        CHECK(std::wstring(format.szFaceName) == L"ＭＳ ゴシック");
        // 13 × 1440 / 96 = 195, since a twip is 1/1440 of an inch and 96 pixels make an inch at
        // this DPI.
        CHECK(format.yHeight == 195);
        CHECK(format.bCharSet == SHIFTJIS_CHARSET);
    }

    SUBCASE("the start: length mode, every option ticked, the pattern and its label disabled, an empty list")
    {
        CHECK(Button_GetCheck(shown["RadioButton1"]) == BST_CHECKED);
        CHECK(Button_GetCheck(shown["RadioButton2"]) == BST_UNCHECKED);
        for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox6", "CheckBox7"})
            CHECK(Button_GetCheck(shown[box]) == BST_CHECKED);
        CHECK_FALSE(Enabled(shown["Edit1"]));
        CHECK_FALSE(Enabled(shown["Panel4"]));
        // The tone is read apart from the enabled state, because it is the tone that shows how the
        // panel paints its caption.
        CHECK(LabelPanelTone(shown["Panel4"]) == CaptionTone::Greyed);
        CHECK(LabelPanelTone(shown["Panel1"]) == CaptionTone::Normal);
        CHECK(shown.ListText().empty());
        // The fields' 100 bytes are the rule's to count; the EDIT's own limit, in UTF-16
        // units, never cuts a field short of them (100 ASCII characters).
        CHECK(SendMessageW(shown["Edit1"], EM_GETLIMITTEXT, 0, 0) > 100);
        CHECK(SendMessageW(shown["Edit2"], EM_GETLIMITTEXT, 0, 0) > 100);
        // The list is read-only, so its text can be selected and copied but not typed over.
        CHECK((GetWindowLongW(shown["Memo1"], GWL_STYLE) & ES_READONLY) != 0);
        // The focus starts on the selected mode button.
        CHECK(GetFocus() == shown["RadioButton1"]);
    }
}

TEST_CASE("in pattern mode Tab enters the mode buttons at the selected one and takes the pattern field")
{
    Shown shown;
    TForm1& form = shown.form;
    // Pattern mode enables Edit1, so it joins the Tab cycle. Two runs follow, and because a run
    // replaces the list window, the later check shows that the new list holds the old one's place
    // in Tab order.
    shown.Click(shown["RadioButton2"]);
    // The second run puts a new list in the old one's place, in the order too.
    const HWND firstList = shown["Memo1"];
    shown.Click(shown["Button1"]);
    shown.Click(shown["Button1"]);
    REQUIRE(shown["Memo1"] != firstList);
    CHECK(TabOrder(form, shown["RadioButton2"]) == shown.Windows(DesignedTabStops(true)));

    SUBCASE("the Tab key itself moves the focus along that order")
    {
        // Each press starts from a chosen control and tests one link of the cycle: from Edit1 to
        // Edit2, from the run button to the list, and from the list, the last stop, back to the
        // selected mode button.
        shown.PressKey(shown["Edit1"], VK_TAB);
        CHECK(GetFocus() == shown["Edit2"]);
        shown.PressKey(shown["Button1"], VK_TAB);
        CHECK(GetFocus() == shown["Memo1"]);
        shown.PressKey(shown["Memo1"], VK_TAB);
        CHECK(GetFocus() == shown["RadioButton2"]);
    }
}

TEST_CASE("screen readers: each field comes right after the label panel that names it, and the list names itself")
{
    Shown shown;
    // Windows names an edit after the static control right before it in z-order.
    const std::pair<HWND, const wchar_t*> fields[] = {
        {shown["NValEdit1"], L"桁数指定"},
        {shown["Edit2"], L"除外文字"},
        {shown["NValEdit2"], L"回数指定"},
        {shown["Edit1"], L"パターン指定"},
    };
    for (const auto& [field, name] : fields) {
        // GW_HWNDPREV gives the window directly above in z-order.
        const HWND label = GetWindow(field, GW_HWNDPREV);
        CHECK(ClassOf(label) == L"Static");
        CHECK(Text(label) == name);
    }
    // And every label panel of the table, right above the field the table says it names.
    for (const ControlLayout& control : FormControls()) {
        if (control.kind == ControlKind::LabelPanel)
            CHECK(GetWindow(shown[FieldNamedBy(control.id)], GW_HWNDPREV) == shown[control.id]);
    }

    // COM is initialized for the Active Accessibility call. The IAccessible and the returned name
    // are freed before COM is uninitialized.
    CoInitialize(nullptr);
    IAccessible* list = nullptr;
    REQUIRE(SUCCEEDED(AccessibleObjectFromWindow(shown["Memo1"], OBJID_CLIENT, IID_IAccessible,
                                                 reinterpret_cast<void**>(&list))));
    VARIANT self;
    // CHILDID_SELF in a VT_I4 VARIANT asks for the list object itself, not one of its children.
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    // REQUIRE rather than CHECK, because name is read next and must have been filled.
    REQUIRE(list->get_accName(self, &name) == S_OK);
    CHECK(std::wstring(name) == L"生成結果");
    SysFreeString(name);
    list->Release();
    CoUninitialize();
}

// The same pastes as the Qt window's test, through the clipboard into the EDIT itself.
TEST_CASE("the text fields keep what the rule keeps of long Japanese pastes, as the Qt window does")
{
    Shown shown;
    // Pattern mode enables Edit1, so both text fields accept the pastes.
    shown.Click(shown["RadioButton2"]);
    for (const text_field_pastes::PasteCase& paste : text_field_pastes::Cases) {
        CAPTURE(paste.name);
        const HWND field = shown[std::string(paste.field).c_str()];
        SetWindowTextW(field, Utf8ToWide(paste.start).c_str());
        int beeps = 0;
        // The beep handler is replaced by a counter while this case's pastes run, and the previous
        // handler is put back afterwards. The count is compared with the case's expected number of
        // beeps.
        const auto previous = SetBeepHandler([&beeps] { ++beeps; });
        for (std::string_view text : paste.pastes) {
            if (text.empty())
                continue;
            SetClipboardText(Utf8ToWide(text));
            // The caret is moved to the end before each paste, so every paste appends to what the
            // field has kept so far.
            const int end = GetWindowTextLengthW(field);
            Edit_SetSel(field, end, end);
            // WM_PASTE is sent to the EDIT itself and is handled before SendMessageW returns; the
            // pump then handles any messages the paste posted.
            SendMessageW(field, WM_PASTE, 0, 0);
            Pump(shown.form);
        }
        SetBeepHandler(previous);
        CHECK(WideToUtf8(Text(field)) == paste.kept);
        CHECK(beeps == paste.beeps);
    }
}

TEST_CASE("the mode buttons enable the controls of their mode and grey the others' labels")
{
    Shown shown;
    // Checks every control that depends on the mode for the given mode. The pattern field and its
    // label are enabled only in pattern mode, and the length field, its label and the options only
    // in length mode. Both label panels are also checked by tone.
    const auto checkMode = [&](bool lengthMode) {
        CHECK(Enabled(shown["Edit1"]) == !lengthMode);
        CHECK(Enabled(shown["Panel4"]) == !lengthMode);
        CHECK(LabelPanelTone(shown["Panel4"]) == (lengthMode ? CaptionTone::Greyed : CaptionTone::Normal));
        CHECK(Enabled(shown["Panel1"]) == lengthMode);
        CHECK(LabelPanelTone(shown["Panel1"]) == (lengthMode ? CaptionTone::Normal : CaptionTone::Greyed));
        CHECK(Enabled(shown["NValEdit1"]) == lengthMode);
        CHECK(Enabled(shown["GroupBox1"]) == lengthMode);
        for (HWND box : {shown["CheckBox1"], shown["CheckBox2"], shown["CheckBox3"], shown["CheckBox4"], shown["CheckBox6"]})
            CHECK(Enabled(box) == lengthMode);
        // Both modes' controls.
        for (HWND control : {shown["Edit2"], shown["NValEdit2"], shown["CheckBox7"], shown["Button1"], shown["Memo1"],
                             shown["Panel2"], shown["Panel3"]})
            CHECK(Enabled(control));
    };
    checkMode(true);
    // Button_SetCheck sends no click notification. It changes the tick without the form acting on
    // it, to show that switching modes leaves the ticks as they were.
    Button_SetCheck(shown["CheckBox3"], BST_UNCHECKED);
    shown.Click(shown["RadioButton2"]);
    CHECK(Button_GetCheck(shown["RadioButton1"]) == BST_UNCHECKED);
    checkMode(false);
    shown.Click(shown["RadioButton1"]);
    checkMode(true);
    // The ticks survive the trip.
    CHECK(Button_GetCheck(shown["CheckBox3"]) == BST_UNCHECKED);
    CHECK(Button_GetCheck(shown["CheckBox1"]) == BST_CHECKED);

    SUBCASE("the arrow keys move between the two mode buttons, round from the last to the first, and select")
    {
        struct Case {
            const char* name;
            const char* from;
            WORD key;
            const char* reached;
        };
        // With only two buttons, all four keys from length mode reach pattern mode: Up and Left
        // wrap from the first button round to the last.
        const Case cases[] = {
            {"Down from length mode", "RadioButton1", VK_DOWN, "RadioButton2"},
            {"Right from length mode", "RadioButton1", VK_RIGHT, "RadioButton2"},
            {"Up from length mode wraps round", "RadioButton1", VK_UP, "RadioButton2"},
            {"Left from length mode wraps round", "RadioButton1", VK_LEFT, "RadioButton2"},
            {"Down from pattern mode wraps round", "RadioButton2", VK_DOWN, "RadioButton1"},
            {"Up from pattern mode", "RadioButton2", VK_UP, "RadioButton1"},
        };
        for (const Case& c : cases) {
            CAPTURE(c.name);
            // Each case first clicks its starting button, so that button is selected and its mode
            // applied whatever the previous case left.
            shown.Click(shown[c.from]);
            shown.PressKey(shown[c.from], c.key);
            CHECK(GetFocus() == shown[c.reached]);
            CHECK(Button_GetCheck(shown[c.reached]) == BST_CHECKED);
            CHECK(Button_GetCheck(shown[c.from]) == BST_UNCHECKED);
            // The arrow key selects as well as moves, so the window's mode follows the button
            // reached.
            checkMode(std::string_view(c.reached) == "RadioButton1");
        }
    }
}

TEST_CASE("a run with the default settings fills the list and the clipboard")
{
    Shown shown;
    // Known text is placed first, so the checks below show that the run replaced it.
    SetClipboardText(L"held before");
    shown.Click(shown["Button1"]);

    const std::wstring list = shown.ListText();
    const std::vector<std::wstring> lines = Lines(list);
    REQUIRE(lines.size() == 10);
    for (const std::wstring& line : lines) {
        CAPTURE(Narrow(line));
        CHECK(line.size() == 8);
        // The 31 symbols are all excluded.
        CHECK(line.find_first_not_of(L"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")
              == std::wstring::npos);
    }
    // 10 lines of 8 characters plus CR LF each: 10 × (8 + 2) = 100 units, with nothing after the
    // last break.
    CHECK(list.size() == 100);

    const ClipboardContents clipboard = ReadClipboard();
    REQUIRE(clipboard.unicode);
    CHECK(*clipboard.unicode == list);
    REQUIRE(clipboard.bytes);
    // The CF_TEXT bytes are compared with the list narrowed unit by unit, which works only because
    // every drawn character is ASCII.
    CHECK(*clipboard.bytes == std::string(list.begin(), list.end()));
    for (const auto& [name, value] : clipboard.marks) {
        CAPTURE(Narrow(name));
        // A missing mark gives an empty optional, which does not equal DWORD{0}, so each mark must
        // be both present and zero.
        CHECK(value == DWORD{0});
    }

    // The whole list is selected, and it shows its first line.
    CHARRANGE selection{};
    SendMessageW(shown["Memo1"], EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    CHECK(selection.cpMin == 0);
    // At least 90 rather than 100: the RichEdit counts each line break as one position, so the
    // whole text spans 10 × 8 + 10 = 90.
    CHECK(selection.cpMax >= 90);
    CHECK(SendMessageW(shown["Memo1"], EM_GETFIRSTVISIBLELINE, 0, 0) == 0);

    SUBCASE("pattern mode, code page 932 text in the pattern, copied as code page 932 bytes")
    {
        shown.Click(shown["RadioButton2"]);
        // The pattern begins with a kanji and a hyphen, and the count field is set to two strings.
        SetWindowTextW(shown["Edit1"], L"鍵-00");
        shown.Field("NValEdit2").SetValue(2);
        shown.Click(shown["Button1"]);
        const std::vector<std::wstring> pattern = Lines(shown.ListText());
        REQUIRE(pattern.size() == 2);
        CHECK(pattern[0].substr(0, 2) == L"鍵-");
        const ClipboardContents copied = ReadClipboard();
        REQUIRE(copied.bytes);
        // Each line takes 7 bytes in code page 932: 2 for the kanji, 1 for the hyphen, 2 for the
        // two other characters and 2 for CR LF. Two lines give 14 bytes, and bytes 5 and 6 are the
        // first CR LF.
        REQUIRE(copied.bytes->size() == 2 * 7);
        CHECK(copied.bytes->substr(0, 3) == "\x8C\xAE-");
        CHECK(copied.bytes->substr(5, 2) == "\r\n");
    }
    SUBCASE("a list text that looks like rich text is shown as it is")
    {
        shown.Click(shown["RadioButton2"]);
        // A pattern that begins like RTF, with one string to make.
        SetWindowTextW(shown["Edit1"], L"{\\rtf1 0}");
        shown.Field("NValEdit2").SetValue(1);
        shown.Click(shown["Button1"]);
        const std::wstring shownText = shown.ListText();
        CHECK(shownText.substr(0, 7) == L"{\\rtf1 ");
        // 11 units are the 9-character line plus CR LF, so none of the text was taken as RTF
        // markup.
        CHECK(shownText.size() == 11);
    }
}

TEST_CASE("Enter runs from every field, once a key")
{
    Shown shown;
    TForm1& form = shown.form;
    // Pattern mode enables Edit1 so it can take the focus, and the first run puts text in the
    // list.
    shown.Click(shown["RadioButton2"]);
    shown.Click(shown["Button1"]);
    // Measures how far one run advances the clipboard sequence number, so each Enter below can be
    // shown to make exactly one run, not two.
    const DWORD perRun = [&] {
        const DWORD before = GetClipboardSequenceNumber();
        shown.Click(shown["Button1"]);
        return GetClipboardSequenceNumber() - before;
    }();
    REQUIRE(perRun > 0);

    // The list is asked for afresh: a run with text in it puts a new control in its place.
    for (HWND focus : {shown["Edit1"], shown["Edit2"], shown["NValEdit2"], shown["CheckBox7"], shown["Button1"], HWND{},
                       shown["RadioButton2"]}) {
        // The list is emptied first, so 10 lines afterwards can only come from this key's run.
        form.List().SetText(u"");
        // The null entry marks the list's turn in the order, and its handle is fetched at that
        // point.
        if (!focus)
            focus = shown["Memo1"];
        CAPTURE(Narrow(ClassOf(focus)));
        CAPTURE(GetDlgCtrlID(focus));
        const DWORD before = GetClipboardSequenceNumber();
        shown.PressKey(focus, VK_RETURN);
        CHECK(Lines(shown.ListText()).size() == 10);
        CHECK(GetClipboardSequenceNumber() - before == perRun);
    }
    shown.Click(shown["RadioButton1"]);
    form.List().SetText(u"");
    // NValEdit1 is disabled in pattern mode, so it is tried only after the switch back to length
    // mode.
    shown.PressKey(shown["NValEdit1"], VK_RETURN);
    CHECK(Lines(shown.ListText()).size() == 10);
}

TEST_CASE("a long run ends 1000 display lines above where appending left the list")
{
    Shown shown;
    // 2000 strings make far more display lines than the list shows at once.
    shown.Field("NValEdit2").SetValue(2000);
    shown.Click(shown["Button1"]);
    const auto firstVisible = [&] { return SendMessageW(shown["Memo1"], EM_GETFIRSTVISIBLELINE, 0, 0); };
    const LRESULT afterRun = firstVisible();
    // SB_BOTTOM scrolls to the end, where appending would have left the view; the run's view is
    // expected 1000 lines above that.
    SendMessageW(shown["Memo1"], WM_VSCROLL, SB_BOTTOM, 0);
    const LRESULT bottom = firstVisible();
    CHECK(bottom > 1500);
    CHECK(afterRun == bottom - 1000);

    SUBCASE("lines wider than the list wrap, and count as the display lines they make")
    {
        // Strings of 99 characters are wider than the list, so each wraps into at least two
        // display lines: 600 strings give 1200 or more.
        shown.Field("NValEdit1").SetValue(99);
        shown.Field("NValEdit2").SetValue(600);
        shown.Click(shown["Button1"]);
        const LRESULT displayLines = SendMessageW(shown["Memo1"], EM_GETLINECOUNT, 0, 0);
        CHECK(displayLines >= 1200);
        const LRESULT wrappedRun = firstVisible();
        SendMessageW(shown["Memo1"], WM_VSCROLL, SB_BOTTOM, 0);
        // The 1000 are counted in display lines, not strings, as the wrapped run shows.
        CHECK(wrappedRun == firstVisible() - 1000);
        // The text holds no line break of its own in a wrapped line.
        const std::vector<std::wstring> wrapped = Lines(shown.ListText());
        // Still 600 lines of 99 characters each: wrapping adds display lines but no CR LF.
        CHECK(wrapped.size() == 600);
        for (std::size_t i = 0; i < wrapped.size(); ++i) {
            CAPTURE(i);
            CHECK(wrapped[i].size() == 99);
        }
    }
}

TEST_CASE("warnings: a run that gives up, and a clipboard another program holds")
{
    Shown shown;
    TForm1& form = shown.form;
    SetClipboardText(L"held before");

    SUBCASE("a run that cannot draw a character warns, keeps the clipboard and leaves the list empty")
    {
        // The first run fills the list. Then every digit and letter is excluded and CheckBox4 is
        // unticked, which leaves the next run no character to draw.
        shown.Click(shown["Button1"]);
        SetWindowTextW(shown["Edit2"], L"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        Button_SetCheck(shown["CheckBox4"], BST_UNCHECKED);
        SetClipboardText(L"held before");
        // randomizeCalls counts the seeds taken; it is read before the run so the seeds taken
        // afterwards can be counted.
        const int activationsBefore = shown.random.randomizeCalls;
        {
            // The watcher has its own block, so its thread is joined before the checks after it.
            WarningWatcher watcher;
            shown.Click(shown["Button1"]);
            REQUIRE(watcher.seen);
            CHECK(watcher.caption == L"警告");
            CHECK(watcher.text == L"指定条件で発生できる乱数文字列が無い可能性が有るため処理を中断します。");
            CHECK(watcher.hasIcon);
            CHECK(watcher.buttons == 1);
            CHECK(watcher.buttonCaption == L"OK");
        }
        // The list was filled by the first run, so its emptiness shows that the run which gave up
        // cleared it.
        CHECK(shown.ListText().empty());
        CHECK(ReadClipboard().unicode == L"held before");
        // The run takes a new seed; back from its own warning box, the window counts as
        // activated again and takes another.
        Pump(form, 100);
        CHECK(shown.random.randomizeCalls >= activationsBefore + 2);
    }
    SUBCASE("a copy that fails twice warns, and the list keeps the run")
    {
        std::atomic<bool> holding = false;
        std::atomic<bool> release = false;
        // A second thread makes a window and opens the clipboard with it, holding it until release
        // is set, so the form's copy on this thread finds the clipboard busy.
        std::thread holder([&] {
            // Another program's window, holding the clipboard open.
            const HWND other = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
            OpenClipboard(other);
            holding = true;
            while (!release)
                Sleep(10);
            CloseClipboard();
            DestroyWindow(other);
        });
        // The run must not start before the other thread holds the clipboard.
        while (!holding)
            Sleep(10);
        {
            WarningWatcher watcher;
            shown.Click(shown["Button1"]);
            REQUIRE(watcher.seen);
            CHECK(watcher.caption == L"警告");
            CHECK(watcher.text == L"乱数文字列をクリップボードにコピーできませんでした。");
        }
        // The holder lets go only after the watcher has answered the box, so every copy attempt
        // the run made met a held clipboard.
        release = true;
        holder.join();
        CHECK(Lines(shown.ListText()).size() == 10);
        // The text was placed before the holder opened the clipboard, so the failed copy left it
        // unchanged.
        CHECK(ReadClipboard().unicode == L"held before");
    }
}

TEST_CASE("a run whose random source fails says why in a warning box; the list keeps the last run and the window works on")
{
    // This source fails only while its failing flag is set. The first run succeeds, to give a list
    // to compare against.
    ShownWith<FailingRandomSource> shown;
    shown.random.failing = false;
    shown.Click(shown["Button1"]);
    const std::wstring before = shown.ListText();
    REQUIRE(Lines(before).size() == 10);
    SetClipboardText(L"held before");

    shown.random.failing = true;
    {
        WarningWatcher watcher;
        shown.Click(shown["Button1"]);
        REQUIRE(watcher.seen);
        CHECK(watcher.caption == L"警告");
        // The box's text is a fixed line, a line break, and then the source's own error text.
        CHECK(watcher.text == L"乱数文字列を作れませんでした。\nthe random source failed");
        CHECK(watcher.hasIcon);
    }
    CHECK(shown.ListText() == before);
    CHECK(ReadClipboard().unicode == L"held before");

    shown.random.failing = false;
    // Enter in Edit2 runs again, which shows the window still works after the failure.
    shown.PressKey(shown["Edit2"], VK_RETURN);
    const std::wstring after = shown.ListText();
    CHECK(Lines(after).size() == 10);
    CHECK(after != before);
}

TEST_CASE("at another DPI the 96-DPI layout is scaled, fonts included")
{
    Shown shown;
    TForm1& form = shown.form;
    RECT suggested;
    GetWindowRect(form.Handle(), &suggested);
    // WM_DPICHANGED is sent by hand, with 144 DPI on both axes and the current window rectangle as
    // the suggested one. The window rescales its 96-DPI layout by 144 / 96 = 1.5.
    SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    Pump(form);

    RECT client;
    GetClientRect(form.Handle(), &client);
    // MulDiv rounds, so 357 × 1.5 = 535.5 is expected as 536, and 317 × 1.5 = 475.5 as 476.
    CHECK(client.right == MulDiv(357, 144, 96));
    CHECK(client.bottom == MulDiv(317, 144, 96));
    const RECT list = ClientBounds(shown["Memo1"]);
    // 6 and 252 are the list's 96-DPI left and top of 4 and 168, each scaled by 1.5.
    CHECK(list.left == 6);
    CHECK(list.top == 252);
    CHECK(list.right == MulDiv(353, 144, 96));
    CHECK(list.bottom == MulDiv(309, 144, 96));
    LOGFONTW face{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(shown["Button1"], WM_GETFONT, 0, 0)), sizeof face, &face);
    // -13 × 1.5 = -19.5, and the scaled height comes out as -20.
    CHECK(face.lfHeight == -20);
    CHECK(std::wstring(face.lfFaceName) == L"ＭＳ Ｐゴシック");
    // The numeric fields follow too.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(shown["NValEdit2"], WM_GETFONT, 0, 0)), sizeof face, &face);
    CHECK(face.lfHeight == -20);
}

// The run button's tooltip: the window the form owns, its text read and written.
class RunButtonTip {
public:
    // Finds the tooltip among the current thread's top-level windows: one of the tooltip class
    // whose owner is the form, the last found if there are several. Each query names the tool by
    // the form's handle and the button's handle as its id, so it matches only a tool added that
    // way.
    explicit RunButtonTip(const Shown& shown) : form_(shown.form.Handle()), button_(shown["Button1"])
    {
        std::pair<HWND, HWND> search{form_, nullptr};
        // EnumThreadWindows lists only top-level windows, which is where an owned tooltip window
        // is found.
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM found) {
                auto& [owner, tip] = *reinterpret_cast<std::pair<HWND, HWND>*>(found);
                if (ClassOf(window) == TOOLTIPS_CLASSW && GetWindow(window, GW_OWNER) == owner)
                    tip = window;
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        tip_ = search.second;
        REQUIRE(tip_);
    }

    // The buffer size goes in wParam, so at most 511 characters and a terminator are copied; a
    // longer tip comes back cut.
    std::wstring Text() const
    {
        wchar_t text[512] = {};
        TOOLINFOW tool = Tool();
        tool.lpszText = text;
        SendMessageW(tip_, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&tool));
        return text;
    }
    // text is taken by value, so its buffer lives until the message returns.
    void SetText(std::wstring text)
    {
        TOOLINFOW tool = Tool();
        tool.lpszText = text.data();
        SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }

private:
    TOOLINFOW Tool() const
    {
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = form_;
        tool.uId = reinterpret_cast<UINT_PTR>(button_);
        return tool;
    }

    HWND form_;
    HWND button_;
    HWND tip_ = nullptr;
};

TEST_CASE("the run button's tooltip gives the strength of one string under the current settings")
{
    Shown shown;
    TForm1& form = shown.form;
    const RunButtonTip tip(shown);
    const auto hint = [&] { return tip.Text(); };
    // Default settings: 8 characters, digits weighing 4 of 92 slots among 62 characters.
    CHECK(hint().rfind(L"強度（1 文字列あたり）\r\nシャノンエントロピー: ", 0) == 0);
    CHECK(hint().find(L"ビット（1 文字あたり ") != std::wstring::npos);

    // Every control a run reads tells the window of its change in its own way: a click,
    // EN_CHANGE, a numeric field's new value. The texts themselves are FormCore's.
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"the length", [&] { shown.Field("NValEdit1").SetValue(16); }},
        {"an option", [&] { shown.Click(shown["CheckBox1"]); }},
        {"the excluded characters", [&] { SetWindowTextW(shown["Edit2"], L""); }},
        {"the mode", [&] { shown.Click(shown["RadioButton2"]); }},
        {"the pattern", [&] { SetWindowTextW(shown["Edit1"], L"ID-00"); }},
    };
    // Each change is compared with the hint just before it, so the changes build on each other.
    // The mode change comes before the pattern change, so Edit1 is enabled when its text is set.
    for (const Change& change : changes) {
        CAPTURE(change.name);
        const std::wstring before = hint();
        change.make();
        // SetWindowTextW on an EDIT raises EN_CHANGE, so a text change reaches the form as typing
        // would.
        Pump(form);
        CHECK(hint() != before);
    }
}

TEST_CASE("every click and change of a control reaches the core, and the window does what the core's table says")
{
    // A fresh window is made for every control that is clicked or changed, so one control's
    // effects cannot carry into the next.
    for (const ControlLayout& control : FormControls()) {
        const bool clicked = control.kind == ControlKind::RadioButton || control.kind == ControlKind::CheckBox
                          || control.kind == ControlKind::Button;
        const bool changed = control.kind == ControlKind::TextField || control.kind == ControlKind::NumericField;
        if (!clicked && !changed)
            continue;
        CAPTURE(std::string(control.name));
        Shown shown;
        RunButtonTip tip(shown);
        // The tip and the list are set to "stale", so each effect shows as a change away from that
        // text.
        tip.SetText(L"stale");
        SetWindowTextW(shown["Memo1"], L"stale");
        // Applying either mode enables one of the two labels.
        EnableWindow(shown["Panel1"], FALSE);
        EnableWindow(shown["Panel4"], FALSE);

        EventEffects expected;
        if (control.kind == ControlKind::NumericField) {
            // A numeric field is changed through its SetValue; other fields get the text "0".
            shown.form.NumericField(control.id).SetValue(5);
            expected = EffectsOfChange(control);
        } else if (changed) {
            SetWindowTextW(shown[control.id], L"0");
            expected = EffectsOfChange(control);
        } else {
            shown.Click(shown[control.id]);
            expected = EffectsOfClick(control);
        }
        Pump(shown.form);
        // Either form of the stale text, with or without a trailing CR LF, counts as no run.
        CHECK((shown.ListText() != L"stale\r\n" && shown.ListText() != L"stale") == expected.runs);
        // Both panels were disabled beforehand, so either being enabled now shows that a mode was
        // applied.
        CHECK((Enabled(shown["Panel1"]) || Enabled(shown["Panel4"])) == expected.appliesMode);
        CHECK((tip.Text() != L"stale") == expected.showsStrength);
    }
}

TEST_CASE("a step failing outside a run shows a warning box once its message is done, and the window works on")
{
    ShownWith<FailingSeedSource> shown;
    shown.random.failing = true;
    // Coming back from another of the program's windows counts as an activation, which
    // seeds: here the seeding fails, and fails again at the return from the box.
    const HWND ownWindow = shown["Memo1"];
    {
        WarningWatcher watcher;
        SendMessageW(shown.form.Handle(), WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(ownWindow));
        // Not inside the activation: a box shown there would have been answered before
        // SendMessageW returned.
        CHECK_FALSE(watcher.seen);
        // The box comes only once the pumped loop reaches it, so the case pumps in 30 ms steps for
        // up to about three seconds.
        for (int wait = 0; wait < 100 && !watcher.seen; ++wait)
            Pump(shown.form, 30);
        REQUIRE(watcher.seen);
        CHECK(watcher.caption == L"警告");
        CHECK(watcher.text == L"操作を完了できませんでした。\nthe clock could not be read");
        CHECK(watcher.hasIcon);
        CHECK(watcher.buttons == 1);
    }
    {
        WarningWatcher second;
        // 500 ms of pumping with a second watcher shows that the failure on the return from the
        // first box brings no second box.
        Pump(shown.form, 500);
        CHECK_FALSE(second.seen);
    }
    shown.random.failing = false;
    shown.Click(shown["Button1"]);
    // Once seeding works again, a run fills the list, which shows the earlier failures left the
    // window usable.
    CHECK(Lines(shown.ListText()).size() == 10);
}

// A field's own step and the window's run fail in one message (the field's OnKeyPress
// presses the run button, whose random source fails, then throws): one box, the run's,
// which words the random source's failure by the part that failed and the system's error.
TEST_CASE("a field's failure and the window's in one message show one box")
{
    ShownWith<SeedlessRandomSource> shown;
    TNValEdit& field = shown.Field("NValEdit1");
    bool fieldFailed = false;
    // The handler clicks the run button during the key press and then throws, so the run's failure
    // and the field's happen in the same message.
    field.SetOnKeyPress([&](TNValEdit&, char&) {
        SendMessageW(shown["Button1"], BM_CLICK, 0, 0);
        fieldFailed = true;
        throw std::runtime_error("no memory left");
    });
    const std::wstring before = shown.ListText();
    {
        BoxCounter counter;
        shown.PressKey(shown["NValEdit1"], '5');
        Pump(shown.form, 500);
        CHECK(fieldFailed);
        // Exactly one box, the run's; the field's own failure in that message shows none.
        CHECK(counter.boxes == 1);
        CHECK(counter.Caption() == L"警告");
        // The text is the run's fixed line, the seeding failure, and the system's message for
        // SeedlessRandomSource's code.
        CHECK(counter.LastText()
              == L"乱数文字列を作れませんでした。\nシステムから乱数の種を得られませんでした。\nシステムのエラー: "
                     + Utf8ToWide(SystemErrorText(SeedlessRandomSource::SystemCode)));
    }
    CHECK(shown.ListText() == before);

    // The message is done: the field's next failure is shown.
    field.SetOnKeyPress([](TNValEdit&, char&) { throw std::runtime_error("no memory left"); });
    BoxCounter counter;
    shown.PressKey(shown["NValEdit1"], '6');
    // The field's box may come only after a pump, so the case waits up to 50 pumps of 30 ms for
    // it.
    for (int wait = 0; wait < 50 && counter.boxes == 0; ++wait)
        Pump(shown.form, 30);
    CHECK(counter.boxes == 1);
    CHECK(counter.LastText() == L"数値欄の操作を完了できませんでした。\nno memory left");
}

// The window's random source fails as it is made: the program ends with status 1, says
// why on standard error and in a box.
TEST_CASE("a window that cannot be made ends the program with status 1, its reason on standard error and in a box")
{
    Libraries libraries;
    // The windows of earlier cases posted their quit on being destroyed; a box's own loop
    // would end at once on it, as it should at a program's end.
    for (MSG quit; PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);) {
    }
    // The counter is started before RunWindow, so the box shown when the window cannot be made is
    // answered and RunWindow can return.
    BoxCounter counter;
    int status = 0;
    const std::string written = StandardErrorOf([&] {
        // RunWindow gets a factory rather than a form, so the failure happens inside RunWindow,
        // which reports it.
        status = RunWindow(SW_SHOW, []() -> std::unique_ptr<TForm1> {
            UnmadeRandomSource source;
            return std::make_unique<TForm1>(&source);
        });
    });
    CHECK(status == 1);
    const std::string reason = "プロセスの複製を見張る準備ができませんでした。\nシステムのエラー: "
                             + SystemErrorText(UnmadeRandomSource::SystemCode);
    // Standard error gets the program prefix, the same reason as the box, and one line break; the
    // box puts a fixed first line before the reason.
    CHECK(written == "voxtane: the window could not be created: " + reason + "\n");
    CHECK(counter.boxes == 1);
    CHECK(counter.Caption() == L"警告");
    CHECK(counter.LastText() == Utf8ToWide("ウィンドウを作れませんでした。\n" + reason));
}
