// TNValEdit as a subclassed EDIT: creation, the message dispatch, and the edit control
// underneath the value logic (text, selection, colour, beep, focus).
#include "TNValEdit.h"

#include "DialogNavigation.h"
#include "FailureTexts.h"
#include "PlatformServices.h"
#include "Utf16Text.h"
#include "Win32Color.h"

#include <commctrl.h>
#include <imm.h>

#include <system_error>
#include <utility>

namespace voxtane {
namespace {

constexpr UINT_PTR SubclassId = 0x4E56;
// Marks a TNValEdit's window and leads back to the control; comctl32 exports
// GetWindowSubclass by ordinal only, so the subclass itself cannot be asked.
constexpr const wchar_t* ControlProperty = L"Voxtane.TNValEdit";

// One visible line, right-aligned, scrolling sideways and never vertically. The standard
// answer of a multi-line edit to WM_GETDLGCODE holds DLGC_WANTALLKEYS, which the control
// gives up while Enter and Escape are the window's.
constexpr DWORD EditStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL | ES_RIGHT;

} // namespace

TNValEdit::TNValEdit(HWND parent, int controlId, const RECT& bounds)
{
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    hwnd_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", EditStyle, bounds.left, bounds.top,
                            bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), instance, nullptr);
    if (!hwnd_)
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "CreateWindowExW EDIT");
    SetPropW(hwnd_, ControlProperty, this);
    SetWindowSubclass(hwnd_, SubclassProc, SubclassId, reinterpret_cast<DWORD_PTR>(this));
    // The parent's font, as a control placed on a window takes it.
    if (const LRESULT font = SendMessageW(parent, WM_GETFONT, 0, 0))
        SendMessageW(hwnd_, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
    // The field takes plain characters: no input method composes into it.
    ImmAssociateContextEx(hwnd_, nullptr, 0);
}

TNValEdit::~TNValEdit()
{
    if (!hwnd_)
        return;
    RemoveWindowSubclass(hwnd_, SubclassProc, SubclassId);
    RemovePropW(hwnd_, ControlProperty);
    DestroyWindow(hwnd_);
}

TNValEdit* TNValEdit::FromHandle(HWND hwnd)
{
    return hwnd ? static_cast<TNValEdit*>(GetPropW(hwnd, ControlProperty)) : nullptr;
}

LRESULT CALLBACK TNValEdit::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR refData)
{
    auto* edit = reinterpret_cast<TNValEdit*>(refData);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, SubclassProc, SubclassId);
        RemovePropW(hwnd, ControlProperty);
        edit->hwnd_ = nullptr;
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    // Nothing may unwind into the system's window code.
    try {
        return edit->WndProc(message, wParam, lParam);
    } catch (...) {
        edit->Failed(std::current_exception());
        return 0;
    }
}

void TNValEdit::Failed(std::exception_ptr failure) noexcept
{
    // Only memory running out, or an OnKeyPress handler, can make a step fail. A box opened
    // here, inside a focus change say, would run a message loop in the middle of it; the
    // reporter shows it once the message is done.
    Failures().StepFailed(FailureTexts::FieldStepFailed, std::move(failure));
}

LRESULT TNValEdit::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE:
        return OnGetDlgCode(wParam, lParam);
    case WM_MOUSEACTIVATE:
        return OnMouseActivate(wParam, lParam);
    case WM_LBUTTONDBLCLK:
        return OnLButtonDblClk(wParam, lParam);
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        return OnButtonUp(message, wParam, lParam);
    case WM_KEYDOWN:
        return OnKeyDown(wParam, lParam);
    case WM_SYSKEYDOWN:
        return OnSysKeyDown(wParam, lParam);
    case WM_CHAR:
    case WM_IME_CHAR:
        return OnChar(wParam, lParam);
    case WM_SETFOCUS:
        return OnSetFocus(wParam, lParam);
    case WM_KILLFOCUS:
        return OnKillFocus(wParam, lParam);
    case WM_PASTE:
        return OnPaste();
    case WM_CUT:
    case WM_CLEAR:
        return OnRemoval(message, wParam, lParam);
    case WM_UNDO:
    case EM_UNDO:
        return OnUndo(message, wParam, lParam);
    case WM_SETTEXT:
        return OnSetText(wParam, lParam);
    case EM_REPLACESEL:
        return OnReplaceSel(wParam, lParam);
    default:
        return Default(message, wParam, lParam);
    }
}

LRESULT TNValEdit::Default(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefSubclassProc(hwnd_, message, wParam, lParam);
}

bool TNValEdit::HandleParentMessage(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND && HIWORD(wParam) != EN_CHANGE)
        return false;
    if (message != WM_COMMAND && message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC)
        return false;
    const auto child = reinterpret_cast<HWND>(lParam);
    TNValEdit* edit = FromHandle(child);
    if (!edit || GetParent(child) != parent)
        return false;
    return edit->OnParentMessage(message, wParam, lParam, result);
}

bool TNValEdit::OnParentMessage(UINT message, WPARAM wParam, LPARAM, LRESULT* result)
{
    switch (message) {
    case WM_COMMAND:
        changeNotified_ = true;
        TextChangeReported();
        *result = 0;
        return true;
    case WM_CTLCOLOREDIT:
        *result = OnCtlColor(reinterpret_cast<HDC>(wParam), COLOR_WINDOW);
        return true;
    case WM_CTLCOLORSTATIC:
        // A read-only or disabled edit, on the face colour as Windows draws it.
        *result = OnCtlColor(reinterpret_cast<HDC>(wParam), COLOR_BTNFACE);
        return true;
    default:
        return false;
    }
}

LRESULT TNValEdit::OnCtlColor(HDC dc, int backgroundIndex)
{
    // A disabled edit draws its text grey whatever colour is set here.
    SetTextColor(dc, ColorRefOf(fontColor_));
    SetBkColor(dc, GetSysColor(backgroundIndex));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(backgroundIndex));
}

void TNValEdit::RaiseChange()
{
    if (onChange_)
        onChange_(*this);
}

std::wstring TNValEdit::Text() const
{
    const int length = GetWindowTextLengthW(hwnd_);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd_, text.data(), length + 1)));
    return text;
}

bool TNValEdit::ReadOnly() const
{
    return (GetWindowLongPtrW(hwnd_, GWL_STYLE) & ES_READONLY) != 0;
}

void TNValEdit::SetReadOnly(bool b)
{
    SendMessageW(hwnd_, EM_SETREADONLY, b, 0);
}

bool TNValEdit::Modified() const
{
    return SendMessageW(hwnd_, EM_GETMODIFY, 0, 0) != 0;
}

void TNValEdit::SetModified(bool b)
{
    SendMessageW(hwnd_, EM_SETMODIFY, b, 0);
}

void TNValEdit::SetFontColor(TColor color)
{
    if (color == fontColor_)
        return;
    fontColor_ = color;
    InvalidateRect(hwnd_, nullptr, TRUE);
    core.FontChanged();
}

bool TNValEdit::HasParent() const
{
    return GetParent(hwnd_) != nullptr;
}

std::string TNValEdit::ShownText() const
{
    return WideToUtf8(Text());
}

void TNValEdit::WriteShownText(const std::string& utf8)
{
    SetWindowTextW(hwnd_, Utf8ToWide(utf8).c_str());
}

int TNValEdit::TextLength() const
{
    return GetWindowTextLengthW(hwnd_);
}

int TNValEdit::SelStart() const
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(start);
}

int TNValEdit::SelLength() const
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(end - start);
}

void TNValEdit::SetSelStart(int position)
{
    SendMessageW(hwnd_, EM_SETSEL, position, position);
    SendMessageW(hwnd_, EM_SCROLLCARET, 0, 0);
}

void TNValEdit::SelectAll()
{
    SendMessageW(hwnd_, EM_SETSEL, 0, -1);
}

void TNValEdit::StoredValueChanged()
{
    if (onValueChanged_)
        onValueChanged_(*this);
}

void TNValEdit::Beep()
{
    DefaultBeep();
}

void TNValEdit::ShowMessage(const std::string& utf8Message)
{
    voxtane::ShowMessage(hwnd_, Utf8ToWide(utf8Message));
}

void TNValEdit::FocusNextControl(bool previous)
{
    MoveDialogFocus(hwnd_, previous);
}

} // namespace voxtane
