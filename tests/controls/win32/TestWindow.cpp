/*
 * Builds a test harness for TNValEdit: a top-level window holding two fields, of a plain
 * registered class or of the system dialog class, optionally with a default push button. The
 * window is subclassed so that TNValEdit::HandleParentMessage gets first claim on its messages,
 * and the ids of command messages are recorded in commands. Pump drains the thread's queue through
 * IsDialogMessageW, so keys posted to a field pass through the dialog manager as real keystrokes
 * would. Type sends messages synchronously, while PressChord and Click inject real input with
 * SendInput and then pump so it is delivered before the test checks. The clipboard helpers open
 * and close the clipboard around each use, and BeepCounter swaps the beep handler for a counter
 * while it is alive.
 */
#include "TestWindow.h"

#include "PlatformServices.h"

#include <commctrl.h>

#include <doctest/doctest.h>

#include <map>
#include <stdexcept>

using voxtane::TNValEdit;

namespace {

// SetWindowSubclass and RemoveWindowSubclass must be given the same procedure and id pair, or the
// removal does not find the subclass.
constexpr UINT_PTR TestSubclassId = 1;

// The form's side: notifications about a field go back to it; commands (a button's click,
// IDOK and IDCANCEL from the dialog manager) are recorded.
LRESULT CALLBACK formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData)
{
    LRESULT result = 0;
    // When TNValEdit handles the message, its result is returned at once, so the message is
    // neither recorded nor passed down the subclass chain.
    if (TNValEdit::HandleParentMessage(hwnd, message, wParam, lParam, &result))
        return result;
    // A notification code of 0 covers accelerator and dialog-manager commands and BN_CLICKED, so
    // edit notifications such as EN_CHANGE are not recorded; refData is the TestWindow pointer
    // given at subclassing.
    if (message == WM_COMMAND && HIWORD(wParam) == 0)
        reinterpret_cast<TestWindow*>(refData)->commands.push_back(LOWORD(wParam));
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

const wchar_t* plainClass()
{
    // The class is registered only on the first call, when the function-local static is
    // initialised; later calls return the stored name.
    static const wchar_t* name = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // A system colour index plus one is the form hbrBackground takes for a system-colour
        // brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = L"VoxtaneTestForm";
        RegisterClassW(&wc);
        return L"VoxtaneTestForm";
    }();
    return name;
}

} // namespace

TestWindow::TestWindow(Kind kind)
{
    const wchar_t* windowClass = kind == Kind::Dialog ? WC_DIALOG : plainClass();
    hwnd = CreateWindowExW(0, windowClass, L"TNValEdit", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 40,
                           40, 320, 160, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Throwing here means the destructor never runs, so no subclass removal or DestroyWindow is
    // attempted on a null handle.
    if (!hwnd)
        throw std::runtime_error("CreateWindowExW failed");
    // The window keeps a raw pointer to this object, which is why copying is deleted: formProc
    // casts refData back to TestWindow.
    SetWindowSubclass(hwnd, formProc, TestSubclassId, reinterpret_cast<DWORD_PTR>(this));
    // Fields created in this order sit in that order among the window's children, so the dialog
    // manager's Tab and the next-field moves go from edit1 to edit2, and the button comes after
    // both.
    edit1 = std::make_unique<TNValEdit>(hwnd, 101, RECT{10, 10, 150, 34});
    edit2 = std::make_unique<TNValEdit>(hwnd, 102, RECT{10, 44, 150, 68});
    if (kind == Kind::WithDefaultButton)
        CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 170, 10, 80, 24,
                        hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(103)), GetModuleHandleW(nullptr), nullptr);
    // Shown as a form loads: nothing stored, then Loaded.
    edit1->Loaded();
    edit2->Loaded();
    // The window is painted now, and the pump then drains the queue, so each test starts with no
    // pending messages.
    UpdateWindow(hwnd);
    Pump();
}

TestWindow::~TestWindow()
{
    // The fields are destroyed first, while their parent window and its subclass still exist.
    edit1.reset();
    edit2.reset();
    // The subclass is removed before DestroyWindow, so no teardown message reaches formProc while
    // this object is being destroyed.
    RemoveWindowSubclass(hwnd, formProc, TestSubclassId);
    DestroyWindow(hwnd);
    Pump();
}

void TestWindow::Pump(int settleMs)
{
    // The deadline is fixed from the moment of the call: a settleMs of 150 at tick 1000 gives
    // 1150, however many messages arrive in between. With settleMs 0 the queue is drained once and
    // the loop returns.
    const ULONGLONG quietUntil = GetTickCount64() + static_cast<ULONGLONG>(settleMs);
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // A nullptr filter pulls messages for every window on the thread; those that the
            // dialog manager consumes (Tab, Enter, Escape, arrows) are never translated or
            // dispatched.
            if (!IsDialogMessageW(hwnd, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= quietUntil)
            return;
        // The wait ends early when any input is queued, so new messages are drained at once rather
        // than when the deadline is reached.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(quietUntil - now), QS_ALLINPUT);
    }
}

void TestWindow::Activate()
{
    SetForegroundWindow(hwnd);
    SetActiveWindow(hwnd);
    SetFocus(edit1->Handle());
    // Activation and focus messages are allowed to settle before the REQUIRE, which stops the test
    // if the system refused the foreground change.
    Pump(50);
    REQUIRE(GetFocus() == edit1->Handle());
}

BeepCounter::BeepCounter()
{
    // The lambda captures this, so the handler is replaced in the destructor before the counter
    // goes away.
    voxtane::SetBeepHandler([this] { ++count; });
}

BeepCounter::~BeepCounter()
{
    // This installs a MessageBeep handler rather than whatever handler was set before the counter
    // existed.
    voxtane::SetBeepHandler([] { MessageBeep(MB_OK); });
}

void Type(TNValEdit& edit, std::wstring_view keys)
{
    // The keys are views of string literals and so live for the whole program; at() compares the
    // contents of the views handed to it.
    static const std::map<std::wstring_view, UINT> named = {
        {L"BS", VK_BACK},   {L"DEL", VK_DELETE}, {L"ESC", VK_ESCAPE}, {L"HOME", VK_HOME},
        {L"LEFT", VK_LEFT}, {L"RIGHT", VK_RIGHT}, {L"END", VK_END},   {L"RETURN", VK_RETURN},
        {L"UP", VK_UP},     {L"DOWN", VK_DOWN},
    };
    while (!keys.empty()) {
        if (keys.front() == L'{') {
            const std::size_t close = keys.find(L'}');
            // For "{BS}", close is 3, so substr(1, 2) gives "BS". An unknown name makes at()
            // throw. Only WM_KEYDOWN with a repeat count of 1 is sent, with no WM_KEYUP and no
            // WM_CHAR following it.
            SendMessageW(edit.Handle(), WM_KEYDOWN, named.at(keys.substr(1, close - 1)), 1);
            keys.remove_prefix(close + 1);
        } else {
            // Each UTF-16 unit goes out as its own WM_CHAR; a literal "\r" therefore arrives as a
            // character, not as VK_RETURN.
            SendMessageW(edit.Handle(), WM_CHAR, keys.front(), 1);
            keys.remove_prefix(1);
        }
    }
}

void PressChord(TestWindow& window, std::initializer_list<WORD> keys)
{
    // The key-downs go in order and the key-ups in reverse: {VK_SHIFT, VK_DELETE} gives Shift
    // down, Delete down, Delete up, Shift up.
    std::vector<INPUT> inputs;
    for (const WORD key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *key;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    // SendInput returns how many events it inserted, so a smaller count means the input was
    // blocked. The input goes to the foreground window, which is why the tests call Activate
    // first.
    REQUIRE(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size());
    window.Pump(150);
}

void Click(TestWindow& window, HWND target)
{
    RECT bounds;
    GetWindowRect(target, &bounds);
    // The cursor moves to the centre of the target's screen rectangle: left 100 and right 240 give
    // x 170. The mouse events carry no move flag, so the click lands at that cursor position.
    SetCursorPos((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    REQUIRE(SendInput(2, inputs, sizeof(INPUT)) == 2);
    window.Pump(150);
}

void SetClipboardText(std::wstring_view text)
{
    REQUIRE(OpenClipboard(nullptr));
    EmptyClipboard();
    // One extra unit is allocated for the terminator: "1,234" needs 6 wchar_t, which is 12 bytes.
    // SetClipboardData requires GMEM_MOVEABLE memory.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* data = static_cast<wchar_t*>(GlobalLock(memory));
    text.copy(data, text.size());
    data[text.size()] = L'\0';
    GlobalUnlock(memory);
    // Once SetClipboardData succeeds, the clipboard owns the memory, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

void EmptyTheClipboard()
{
    REQUIRE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
}

std::wstring ClipboardText()
{
    REQUIRE(OpenClipboard(nullptr));
    std::wstring text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        // The text is copied into the std::wstring up to its terminator before unlocking; when
        // there is no CF_UNICODETEXT, the result is empty.
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

int Selection(HWND edit, int* length)
{
    DWORD start = 0;
    DWORD end = 0;
    // EM_GETSEL writes both ends: start 0 and end 5 return 0 with *length 5.
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    *length = static_cast<int>(end - start);
    return static_cast<int>(start);
}
