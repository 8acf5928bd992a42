#include "TForm1.h"

#include "CreationError.h"
#include "LabelPanel.h"
#include "OutputListBuffer.h"
#include "PlatformServices.h"
#include "SensitiveClipboard.h"
#include "SystemRandomSource.h"
#include "Win32Keys.h"
#include "Utf16Text.h"

#include <commctrl.h>
#include <windowsx.h>

namespace voxtane {
namespace {

// Only the selected radio button of a group is a tab stop, so Tab enters the group there.
void FollowCheckedWithTabStop(HWND button)
{
    const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
    const bool checked = Button_GetCheck(button) == BST_CHECKED;
    SetWindowLongPtrW(button, GWL_STYLE, checked ? style | WS_TABSTOP : style & ~WS_TABSTOP);
}

// A window of this program: coming back from one counts as becoming the program's active
// window again, coming back from another program does not.
bool IsOwnWindow(HWND window)
{
    DWORD process = 0;
    return window && GetWindowThreadProcessId(window, &process) && process == GetCurrentProcessId();
}

void RegisterFormClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = TForm1::ClassName;
    // Registered once a program; a later window of the same class finds it there.
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw CreationError("the window class TForm1", "RegisterClassExW", GetLastError());
}

} // namespace

TForm1::TForm1(RandomSource* random)
    : ownRandom_(random ? nullptr : std::make_unique<SystemRandomSource>()),
      core_(*this, random ? *random : *ownRandom_)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterFormClass(instance, WindowProc);
    // The system chooses where the window first stands; the size follows once the window
    // knows its DPI.
    const HWND created = CreateWindowExW(0, ClassName, Utf8ToWide(Form1Layout.caption).c_str(), FormStyle,
                                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                                         nullptr, instance, this);
    // A failure inside WM_CREATE is the reason the window was not made; the error
    // CreateWindowExW leaves says only that WM_CREATE refused it.
    if (creationFailure_)
        std::rethrow_exception(creationFailure_);
    Created(created, Form1Layout.name);
}

TForm1::~TForm1()
{
    if (hwnd_)
        DestroyWindow(hwnd_);
}

LRESULT CALLBACK TForm1::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        form->hwnd_ = nullptr;
    }
    try {
        return form->HandleMessage(message, wParam, lParam);
    } catch (...) {
        return form->OnFailure(hwnd, message, wParam, lParam, std::current_exception());
    }
}

LRESULT TForm1::OnFailure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, std::exception_ptr failure)
{
    // The window cannot be made: WM_CREATE refuses it, and the constructor says why.
    if (message == WM_CREATE) {
        creationFailure_ = failure;
        return -1;
    }
    core_.StepFailed(failure);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (TNValEdit::HandleParentMessage(hwnd_, message, wParam, lParam, &result))
        return result;
    switch (message) {
    case WM_CREATE:
        OnCreate();
        return 0;
    case WM_COMMAND:
        OnCommand(GET_WM_COMMAND_ID(wParam, lParam), GET_WM_COMMAND_CMD(wParam, lParam));
        return 0;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_DRAWITEM:
        // The label panels are the window's only owner-drawn controls.
        DrawLabelPanel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_DPICHANGED:
        OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_GETFONT:
        // The numeric fields take the window's font, as controls placed on a form do.
        return reinterpret_cast<LRESULT>(fonts_.Get(FontFace::Window));
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void TForm1::OnCreate()
{
    dpi_ = GetDpiForWindow(hwnd_);
    CreateControls();
    core_.ShowStrengthHint();
}

void TForm1::OnCommand(int dialogId, UINT code)
{
    const ControlLayout* control = ControlWithDialogId(dialogId);
    if (!control)
        return;
    if (code == BN_CLICKED) {
        if (control->kind == ControlKind::RadioButton)
            FollowCheckedWithTabStops();
        core_.Clicked(control->id);
    }
    // EN_UPDATE comes after every change of a text field's text (typing, a paste, an input
    // method's text, an undo, a text set) and before it is shown or EN_CHANGE reports it.
    if (code == EN_UPDATE && control->kind == ControlKind::TextField)
        FitTextField(control->id);
    // A numeric field reports its change as its new value (CreateControls).
    if (code == EN_CHANGE && control->kind != ControlKind::NumericField)
        core_.Changed(control->id);
}

void TForm1::FitTextField(ControlId id)
{
    // A field's own EDIT notifies while it is made, before it has a filter.
    const auto filter = textFilters_.find(id);
    if (filter == textFilters_.end())
        return;
    const HWND field = Control(id);
    const std::u16string text = Utf8ToUtf16(Text(id));
    DWORD caret = 0;
    SendMessageW(field, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    const Cp932FieldEdit edit = filter->second.Fit(text, static_cast<int>(caret));
    if (edit.refused)
        DefaultBeep();
    if (edit.text == text)
        return;
    // Setting the fitted text notifies again; the filter passes its own text unchanged.
    SetWindowTextW(field, reinterpret_cast<const wchar_t*>(edit.text.c_str()));
    Edit_SetSel(field, edit.cursor, edit.cursor);
}

void TForm1::FollowCheckedWithTabStops()
{
    for (const ControlLayout& control : FormControls()) {
        if (control.kind == ControlKind::RadioButton)
            FollowCheckedWithTabStop(Control(control.id));
    }
}

void TForm1::OnActivate(UINT state, HWND other)
{
    if (state == WA_INACTIVE) {
        // A plain window does not keep its focused control over a deactivation; the form
        // does, as a dialog would.
        if (const HWND focus = GetFocus(); focus && IsChild(hwnd_, focus))
            lastFocus_ = focus;
        return;
    }
    core_.FormActivate(IsOwnWindow(other));
    SetFocus(lastFocus_ && IsWindow(lastFocus_) && IsWindowEnabled(lastFocus_) ? lastFocus_ : CheckedRadioButton());
}

HWND TForm1::CheckedRadioButton() const
{
    for (const ControlLayout& control : FormControls()) {
        if (control.kind == ControlKind::RadioButton && IsChecked(control.id))
            return Control(control.id);
    }
    return nullptr;
}

void TForm1::OnPaint()
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(hwnd_, &paint);
    PaintBevels(dc);
    EndPaint(hwnd_, &paint);
}

void TForm1::OnDpiChanged(UINT dpi, const RECT& suggested)
{
    dpi_ = dpi;
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    ApplyDpi(dpi);
}

void TForm1::PreviewKeyDown(const MSG& message)
{
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return;
    if (message.hwnd != hwnd_ && !IsChild(hwnd_, message.hwnd))
        return;
    // A key the focused numeric field keeps for itself (Enter with EnterNext, which moves
    // the focus on) never reaches the window's preview, as its own key-down handling ends
    // there.
    const Key key = KeyOf(message.wParam);
    if (const TNValEdit* field = TNValEdit::FromHandle(GetFocus()); field && field->KeepsKey(key))
        return;
    Guarded([&] { core_.FormKeyDown(key); });
}

bool TForm1::IsChecked(ControlId id) const
{
    return Button_GetCheck(Control(id)) == BST_CHECKED;
}

std::string TForm1::Text(ControlId id) const
{
    const HWND field = Control(id);
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(field)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(field, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()))));
    return Utf16ToUtf8(text);
}

void TForm1::SetListText(std::u16string_view text)
{
    // The list takes the clipboard's CR LF form as it is.
    list_.SetText(ClipboardText(text));
    list_.ScrollToEnd();
}

bool TForm1::CopySensitiveText(std::u16string_view text, std::string_view cp932)
{
    return voxtane::CopySensitiveText(hwnd_, std::u16string(text), std::string(cp932));
}

void TForm1::SetCaptionTone(ControlId id, CaptionTone tone)
{
    SetLabelPanelTone(Control(id), tone);
}

void TForm1::SetStrengthHint(std::string_view text)
{
    std::wstring hint = Utf8ToWide(text);
    // A tooltip breaks its lines at CR LF.
    for (std::size_t at = 0; (at = hint.find(L'\n', at)) != std::wstring::npos; at += 2)
        hint.insert(at, 1, L'\r');
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(toolTipButton_);
    tool.lpszText = hint.data();
    SendMessageW(toolTip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

} // namespace voxtane
