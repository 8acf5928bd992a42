#include "OutputList.h"

#include "Cp932.h"
#include "NamedAccessible.h"
#include "OutputListBuffer.h"
#include "SensitiveClipboard.h"
#include "Utf16Text.h"
#include "WindowTexts.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <cstring>

namespace voxtane {
namespace {

constexpr UINT_PTR SubclassId = 0x4F4C;

// The class of the RichEdit library that loaded: 4.1 (msftedit.dll) where there is one.
const wchar_t* richEditClass = nullptr;

// Large enough for the largest run: 9999 lines of 99 characters and their line breaks.
constexpr LPARAM TextLimit = 16 * 1024 * 1024;

std::wstring Wide(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

std::wstring Wide(std::string_view utf8)
{
    return Wide(Utf8ToUtf16(utf8));
}

struct StreamSource {
    const char16_t* next;
    std::size_t unitsLeft;
};

DWORD CALLBACK ReadStream(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given)
{
    auto& source = *reinterpret_cast<StreamSource*>(cookie);
    std::size_t units = std::min(source.unitsLeft, static_cast<std::size_t>(wanted) / sizeof(char16_t));
    // A CR LF cut in two would read as two line breaks.
    if (units > 1 && units < source.unitsLeft && source.next[units - 1] == u'\r' && source.next[units] == u'\n')
        --units;
    std::memcpy(buffer, source.next, units * sizeof(char16_t));
    source.next += units;
    source.unitsLeft -= units;
    *given = static_cast<LONG>(units * sizeof(char16_t));
    return 0;
}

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

bool OutputList::LoadRichEdit()
{
    if (::LoadLibraryW(L"msftedit.dll"))
        richEditClass = MSFTEDIT_CLASS;
    else if (::LoadLibraryW(L"riched20.dll"))
        richEditClass = RICHEDIT_CLASSW;
    return richEditClass != nullptr;
}

void OutputList::Create(HWND parent, int id)
{
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    // Both scroll bars always shown, as the list was designed; the lines wrap at the
    // list's width, so the horizontal one stays disabled, with nothing to scroll.
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE
                      | ES_READONLY | ES_AUTOVSCROLL | ES_DISABLENOSCROLL;
    hwnd_ = CreateWindowExW(WS_EX_CLIENTEDGE, richEditClass, L"", style, 0, 0, 0, 0, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SendMessageW(hwnd_, EM_EXLIMITTEXT, 0, TextLimit);
    SendMessageW(hwnd_, EM_SETTARGETDEVICE, 0, 0);  // wrap at the window's width
    // No rich text: what the list shows is what a run made.
    SendMessageW(hwnd_, EM_SETTEXTMODE, TM_PLAINTEXT | TM_SINGLELEVELUNDO | TM_SINGLECODEPAGE, 0);
    SendMessageW(hwnd_, EM_SETUNDOLIMIT, 0, 0);
    SetWindowSubclass(hwnd_, SubclassProc, SubclassId, 0);
}

void OutputList::SetText(const std::u16string& text)
{
    // Streamed in as plain text: WM_SETTEXT would read a text that begins "{\rtf" as rich
    // text, and a pattern can make exactly that.
    StreamSource source{text.data(), text.size()};
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&source), 0, ReadStream};
    SendMessageW(hwnd_, EM_STREAMIN, SF_TEXT | SF_UNICODE, reinterpret_cast<LPARAM>(&stream));
}

std::u16string OutputList::Text() const
{
    GETTEXTLENGTHEX lengthQuery{GTL_USECRLF | GTL_NUMCHARS | GTL_PRECISE, 1200};
    const auto length = SendMessageW(hwnd_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&lengthQuery), 0);
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    GETTEXTEX query{static_cast<DWORD>(text.size() * sizeof(char16_t)), GT_USECRLF, 1200, nullptr, nullptr};
    const auto copied = SendMessageW(hwnd_, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&query),
                                     reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

void OutputList::ScrollToEnd()
{
    SendMessageW(hwnd_, WM_VSCROLL, SB_BOTTOM, 0);
}

void OutputList::SelectAll()
{
    SendMessageW(hwnd_, EM_SETSEL, 0, -1);
}

void OutputList::ScrollUp(int lines)
{
    SendMessageW(hwnd_, EM_LINESCROLL, 0, -lines);
}

LRESULT CALLBACK OutputList::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR)
{
    switch (message) {
    case WM_GETDLGCODE:
        // Tab leaves the list, as in any dialog: the list is read-only and holds no tabs.
        if (const auto* key = reinterpret_cast<const MSG*>(lParam);
            key && key->message == WM_KEYDOWN && key->wParam == VK_TAB)
            return DefSubclassProc(hwnd, message, wParam, lParam) & ~(DLGC_WANTTAB | DLGC_WANTMESSAGE);
        break;
    case WM_GETOBJECT:
        if (const LRESULT object = NamedAccessibleObject(hwnd, wParam, lParam, Wide(OutputListName),
                                                         Wide(OutputListDescription)))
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
        if (const std::u16string text = SelectedText(hwnd); !text.empty())
            CopySensitiveText(hwnd, text, Utf8ToCp932LeavingOut(Utf16ToUtf8(text)));
        return 0;
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, SubclassProc, SubclassId);
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

} // namespace voxtane
