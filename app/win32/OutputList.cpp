#include "OutputList.h"

#include "Cp932.h"
#include "CreationError.h"
#include "FailureTexts.h"
#include "NamedAccessible.h"
#include "OutputListBuffer.h"
#include "PlatformServices.h"
#include "SensitiveClipboard.h"
#include "Utf16Text.h"
#include "WindowTexts.h"

#include <commctrl.h>
#include <richedit.h>

namespace voxtane {
namespace {

constexpr UINT_PTR SubclassId = 0x4F4C;

// The class of the RichEdit library that loaded: 4.1 (msftedit.dll) where there is one.
const wchar_t* richEditClass = nullptr;

// Large enough for the largest run: 9999 lines of 99 characters and their line breaks.
constexpr LPARAM TextLimit = 16 * 1024 * 1024;

// The selection as the clipboard takes it. The RichEdit ends each paragraph in a lone CR.
std::u16string SelectedText(HWND list)
{
    CHARRANGE range{};
    SendMessageW(list, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    std::u16string text(static_cast<std::size_t>(range.cpMax - range.cpMin) + 1, u'\0');
    const auto length = SendMessageW(list, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    for (char16_t& c : text) {
        if (c == u'\r')
            c = u'\n';
    }
    return ClipboardText(text);
}

bool IsCopyKey(WPARAM key)
{
    return (GetKeyState(VK_CONTROL) & 0x8000) && (key == 'C' || key == VK_INSERT);
}

} // namespace

void OutputList::LoadRichEdit()
{
    if (::LoadLibraryW(L"msftedit.dll"))
        richEditClass = MSFTEDIT_CLASS;
    else if (::LoadLibraryW(L"riched20.dll"))
        richEditClass = RICHEDIT_CLASSW;
    else
        throw CreationError("RichEdit (msftedit.dll, riched20.dll)", "LoadLibraryW", GetLastError());
}

void OutputList::Create(HWND parent, int id, std::string_view name)
{
    name_ = name;
    hwnd_ = CreateControl(parent, id, nullptr);
}

HWND OutputList::CreateControl(HWND parent, int id, HWND after)
{
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    // Both scroll bars always shown, as the list was designed; the lines wrap at the
    // list's width, so the horizontal one stays disabled, with nothing to scroll.
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE
                      | ES_READONLY | ES_AUTOVSCROLL | ES_DISABLENOSCROLL;
    RECT bounds{};
    if (after) {
        GetWindowRect(after, &bounds);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
    }
    const HWND list = Created(CreateWindowExW(WS_EX_CLIENTEDGE, richEditClass, L"", style, bounds.left, bounds.top,
                                              bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr),
                              name_);
    if (after)
        SetWindowPos(list, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageW(list, EM_EXLIMITTEXT, 0, TextLimit);
    if (font_)
        SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SendMessageW(list, EM_SETTARGETDEVICE, 0, 0);  // wrap at the window's width
    // No rich text: what the list shows is what a run made.
    SendMessageW(list, EM_SETTEXTMODE, TM_PLAINTEXT | TM_SINGLELEVELUNDO | TM_SINGLECODEPAGE, 0);
    SendMessageW(list, EM_SETUNDOLIMIT, 0, 0);
    SetWindowSubclass(list, SubclassProc, SubclassId, reinterpret_cast<DWORD_PTR>(this));
    return list;
}

void OutputList::SetText(const std::u16string& text)
{
    // Wine's RichEdit removes a long text paragraph by paragraph, wrapping the rest again
    // each time: replacing 9999 lines took over a minute, where an empty control takes
    // them in under a second. So a list with text is replaced by a new, empty one in the
    // same place, the same tab order and with the same focus.
    if (GetWindowTextLengthW(hwnd_) > 0) {
        const HWND old = hwnd_;
        const bool focused = GetFocus() == old;
        hwnd_ = CreateControl(GetParent(old), GetDlgCtrlID(old), old);
        DestroyWindow(old);
        if (focused)
            SetFocus(hwnd_);
    }
    // Given as Unicode text: WM_SETTEXT would read a text that begins "{\rtf" as rich
    // text, and a pattern can make exactly that. (Streaming the text in plain would be as
    // safe, but Wine wraps the whole list again for each piece streamed.)
    SETTEXTEX how{ST_DEFAULT, 1200};
    SendMessageW(hwnd_, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&how), reinterpret_cast<LPARAM>(text.c_str()));
}

// Wine's RichEdit brings the caret into view at its next paint, not at once; painted now,
// a scroll that follows is not undone by it.
void OutputList::ScrollToEnd()
{
    SendMessageW(hwnd_, WM_VSCROLL, SB_BOTTOM, 0);
    UpdateWindow(hwnd_);
}

void OutputList::SelectAll()
{
    SendMessageW(hwnd_, EM_SETSEL, 0, -1);
    UpdateWindow(hwnd_);
}

void OutputList::ScrollUp(int lines)
{
    SendMessageW(hwnd_, EM_LINESCROLL, 0, -lines);
}

LRESULT CALLBACK OutputList::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR refData)
{
    try {
        return HandleMessage(hwnd, message, wParam, lParam, *reinterpret_cast<OutputList*>(refData));
    } catch (...) {
        // Nothing may unwind into the system's code: the failure box says why, once the
        // message is done. A copy that failed copies nothing; any other message gets its
        // standard answer.
        Failures().StepFailed(FailureTexts::WindowStepFailed, std::current_exception());
        if (message == WM_COPY || message == WM_KEYDOWN)
            return 0;
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
}

LRESULT OutputList::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, OutputList& list)
{
    switch (message) {
    case WM_SETFONT:
        // Kept for the control that replaces this one.
        list.font_ = reinterpret_cast<HFONT>(wParam);
        break;
    case WM_GETDLGCODE:
        // Tab leaves the list, as in any dialog: the list is read-only and holds no tabs.
        if (const auto* key = reinterpret_cast<const MSG*>(lParam);
            key && key->message == WM_KEYDOWN && key->wParam == VK_TAB)
            return DefSubclassProc(hwnd, message, wParam, lParam) & ~(DLGC_WANTTAB | DLGC_WANTMESSAGE);
        break;
    case WM_GETOBJECT:
        if (const LRESULT object = NamedAccessibleObject(hwnd, wParam, lParam, Utf8ToWide(OutputListName),
                                                         Utf8ToWide(OutputListDescription)))
            return object;
        break;
    case WM_KEYDOWN:
        if (!IsCopyKey(wParam))
            break;
        [[fallthrough]];
    case WM_COPY:
        // What the user copies out of the list is marked like the run's own copy, with
        // CR LF line breaks, so the strings stay out of a clipboard history by this route
        // too.
        // A clipboard another program kept is told as a run's copy tells it.
        if (const std::u16string text = SelectedText(hwnd);
            !text.empty() && !CopySensitiveText(hwnd, text, Utf8ToCp932LeavingOut(Utf16ToUtf8(text))))
            Failures().Warn(CopyFailedWarning);
        return 0;
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, SubclassProc, SubclassId);
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

} // namespace voxtane
