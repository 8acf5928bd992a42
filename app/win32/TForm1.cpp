// Ahead of every Windows header, which defines the VK_ key codes as macros.
#include "NValKeyEntry.h"

#include "TForm1.h"

#include "ControlIds.h"
#include "CreationError.h"
#include "OutputListBuffer.h"
#include "RunSettings.h"
#include "ScrollBack.h"
#include "SensitiveClipboard.h"
#include "StrengthHint.h"
#include "StringGenerator.h"
#include "StringStrength.h"
#include "SystemRandomSource.h"
#include "Utf16Text.h"
#include "WindowTexts.h"

#include <commctrl.h>
#include <windowsx.h>

#include <exception>

namespace voxtane {
namespace {

std::wstring Wide(std::string_view utf8)
{
    const std::u16string text = Utf8ToUtf16(utf8);
    return std::wstring(text.begin(), text.end());
}

std::string WindowTextUtf8(HWND control)
{
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), length + 1)));
    return Utf16ToUtf8(std::u16string(text.begin(), text.end()));
}

std::string Narrow(std::wstring_view text)
{
    return Utf16ToUtf8(std::u16string(text.begin(), text.end()));
}

std::string Reason(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

bool IsChecked(HWND button)
{
    return Button_GetCheck(button) == BST_CHECKED;
}

// Only the selected radio button of a group is a tab stop, so Tab enters the group there.
void FollowCheckedWithTabStop(HWND button)
{
    const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
    SetWindowLongPtrW(button, GWL_STYLE, IsChecked(button) ? style | WS_TABSTOP : style & ~WS_TABSTOP);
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
        throw CreationError(Narrow(TForm1::ClassName), "RegisterClassExW", GetLastError());
}

} // namespace

TForm1::TForm1(RandomSource* random)
    : ownRandom_(random ? nullptr : std::make_unique<SystemRandomSource>()),
      random_(random ? *random : *ownRandom_)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterFormClass(instance, WindowProc);
    // A fixed single border with the system menu, the minimise and the maximise button;
    // the system chooses where the window first stands. The size follows once the window
    // knows its DPI.
    const HWND created = CreateWindowExW(0, ClassName, L"Voxtane", FormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                         CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, this);
    // A failure inside WM_CREATE is the reason the window was not made; the error
    // CreateWindowExW leaves says only that WM_CREATE refused it.
    if (creationFailure_)
        std::rethrow_exception(creationFailure_);
    Created(created, "Form1");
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
    // Anything else is shown once, not again for each message the box lets through.
    if (!reportingFailure_) {
        reportingFailure_ = true;
        ShowWarning(Reason(failure));
        reportingFailure_ = false;
    }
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
        OnCommand(GET_WM_COMMAND_ID(wParam, lParam), GET_WM_COMMAND_HWND(wParam, lParam),
                  GET_WM_COMMAND_CMD(wParam, lParam));
        return 0;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_DRAWITEM:
        OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_DPICHANGED:
        OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_GETFONT:
        // The numeric fields take the window's font, as controls placed on a form do.
        return reinterpret_cast<LRESULT>(fonts_.Window());
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void TForm1::OnCreate()
{
    dpi_ = GetDpiForWindow(hwnd_);
    ReadLayout();
    NValEdit1->SetOnValueChanged([this](TNValEdit&) { ShowStrengthHint(); });
    ShowStrengthHint();
}

void TForm1::OnCommand(int id, HWND control, UINT code)
{
    switch (id) {
    case IdButton1:
        if (code == BN_CLICKED)
            Button1Click(control);
        break;
    case IdRadioButton1:
    case IdRadioButton2:
        if (code == BN_CLICKED) {
            FollowCheckedWithTabStop(RadioButton1);
            FollowCheckedWithTabStop(RadioButton2);
            RadioButtonClick(control);
            ShowStrengthHint();
        }
        break;
    // Every control a run reads, but the count, which plays no part in one string.
    case IdCheckBox1:
    case IdCheckBox2:
    case IdCheckBox3:
    case IdCheckBox4:
    case IdCheckBox6:
        if (code == BN_CLICKED)
            ShowStrengthHint();
        break;
    case IdEdit1:
    case IdEdit2:
        if (code == EN_CHANGE)
            ShowStrengthHint();
        break;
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
    if (!activatedOnce_ || IsOwnWindow(other)) {
        activatedOnce_ = true;
        FormActivate(hwnd_);
    }
    const HWND first = IsChecked(RadioButton1) ? RadioButton1 : RadioButton2;
    SetFocus(lastFocus_ && IsWindowEnabled(lastFocus_) ? lastFocus_ : first);
}

void TForm1::OnPaint()
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(hwnd_, &paint);
    PaintBevels(dc);
    EndPaint(hwnd_, &paint);
}

void TForm1::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    for (const LabelPanel* panel : {&Panel1, &Panel2, &Panel3, &Panel4}) {
        if (item.hwndItem == panel->Handle())
            panel->Draw(item);
    }
}

void TForm1::OnDpiChanged(UINT dpi, const RECT& suggested)
{
    dpi_ = dpi;
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    ApplyDpi(dpi);
}

void TForm1::PreviewKeyDown(const MSG& message)
{
    try {
        PreviewKey(message);
    } catch (...) {
        OnFailure(hwnd_, WM_NULL, 0, 0, std::current_exception());
    }
}

void TForm1::PreviewKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return;
    if (message.hwnd != hwnd_ && !IsChild(hwnd_, message.hwnd))
        return;
    // A key the focused numeric field keeps for itself (Enter with EnterNext, which moves
    // the focus on) never reaches the window's preview, as its own key-down handling ends
    // there.
    auto key = static_cast<WORD>(message.wParam);
    if (const TNValEdit* field = TNValEdit::FromHandle(GetFocus()); field && field->KeepsKey(key))
        return;
    FormKeyDown(hwnd_, key);
}

void TForm1::RadioButtonClick(HWND)
{
    const bool lengthMode = IsChecked(RadioButton1);
    Panel4.SetFontColor(lengthMode ? clBtnShadow : clWindowText);
    Panel4.SetEnabled(!lengthMode);
    EnableWindow(Edit1, !lengthMode);
    Panel1.SetFontColor(lengthMode ? clWindowText : clBtnShadow);
    Panel1.SetEnabled(lengthMode);
    EnableWindow(NValEdit1->Handle(), lengthMode);
    EnableWindow(GroupBox1, lengthMode);
    for (HWND option : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox6})
        EnableWindow(option, lengthMode);
}

void TForm1::FormActivate(HWND sender)
{
    random_.Randomize();
    RadioButtonClick(sender);
}

void TForm1::FormKeyDown(HWND sender, WORD& key)
{
    // Shift, Ctrl and Alt play no part. The key is left as it is for the focused control.
    if (key == VK_RETURN)
        Button1Click(sender);
}

RunControls TForm1::ReadRunControls() const
{
    RunControls controls;
    controls.lengthMode = IsChecked(RadioButton1);
    controls.digits = IsChecked(CheckBox1);
    controls.upperCase = IsChecked(CheckBox2);
    controls.lowerCase = IsChecked(CheckBox3);
    controls.symbols = IsChecked(CheckBox4);
    controls.moreDigits = IsChecked(CheckBox6);
    controls.excludedChars = WindowTextUtf8(Edit2);
    // The numbers as the fields show them (8.7 shows as 9, and a run makes 9 characters).
    controls.length = NValEdit1->ShownValue();
    controls.count = NValEdit2->ShownValue();
    controls.pattern = WindowTextUtf8(Edit1);
    return controls;
}

void TForm1::Button1Click(HWND)
{
    const GenerationSettings settings = SettingsFromControls(ReadRunControls());
    if (!settings.IsRunnable())
        return;

    OutputListBuffer lines;
    const BatchOutcome outcome = GenerateBatch(settings, lines, random_);
    // Replacing the whole text clears the list and fills it in one pass; the view then
    // stands where appending line by line would have left it. The list takes the
    // clipboard's CR LF form as it is.
    const std::u16string text = ClipboardText(lines.ListText());
    Memo1.SetText(text);
    Memo1.ScrollToEnd();

    if (outcome == BatchOutcome::boGaveUp) {
        ShowWarning(GiveUpWarning);
        return;
    }
    bool copied = true;
    if (IsChecked(CheckBox7)) {
        // Selected as the copy was made, so Ctrl+C in the list copies the same again.
        Memo1.SelectAll();
        copied = CopySensitiveText(hwnd_, text, lines.ClipboardBytes());
    }
    Memo1.ScrollUp(RunScrollBackLines);
    if (!copied)
        ShowWarning(CopyFailedWarning);
}

void TForm1::ShowWarning(std::string_view utf8Text)
{
    MessageBoxW(hwnd_, Wide(utf8Text).c_str(), Wide(WarningCaption).c_str(), MB_OK | MB_ICONWARNING);
}

void TForm1::ShowStrengthHint()
{
    const GenerationSettings settings = SettingsFromControls(ReadRunControls());
    std::wstring hint = Wide(StrengthHintText(MeasureStrength(settings), settings.Mode));
    // A tooltip breaks its lines at CR LF.
    for (std::size_t at = 0; (at = hint.find(L'\n', at)) != std::wstring::npos; at += 2)
        hint.insert(at, 1, L'\r');
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(Button1);
    tool.lpszText = hint.data();
    SendMessageW(toolTip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

} // namespace voxtane
