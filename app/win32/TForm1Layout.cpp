// The window's controls, made from the layout table: each in turn with its stored
// properties, the numeric fields marked as reading them; when every control is made, each
// numeric field's Loaded shows its value once.
//
// The layout holds a container panel of the mode radio buttons over two framing bevels.
// Here the bevels are painted by the window, under every control, and the radio buttons
// are the window's own children at the same place on screen: a child window holding them
// would have to lie either above the fields it overlaps or after them in the tab order.
// So the table's one order is the order of creation, of Tab and of the z-order that
// screen readers walk.
#include "TForm1.h"

#include "CreationError.h"
#include "LabelPanel.h"
#include "Utf16Text.h"

#include <commctrl.h>
#include <windowsx.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace voxtane {
namespace {

// The layout gives a dialog id to each control that has a window of its own.
bool HasWindow(const ControlLayout& control)
{
    return control.dialogId != 0;
}

RECT Scaled(const DesignRect& bounds, UINT dpi)
{
    const auto scale = [dpi](int value) { return MulDiv(value, static_cast<int>(dpi), DesignDpi); };
    return {scale(bounds.left), scale(bounds.top), scale(bounds.Right()), scale(bounds.Bottom())};
}

// The window class and style of each kind of plain control. Every control but a radio
// button that follows another starts a group of its own, so the arrow keys move between
// the mode buttons only.
struct WindowKind {
    const wchar_t* windowClass;
    DWORD style;
    DWORD exStyle;
};

WindowKind WindowKindOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::RadioButton:
        return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
    case ControlKind::CheckBox:
        return {L"BUTTON", BS_AUTOCHECKBOX, 0};
    case ControlKind::GroupBox:
        return {L"BUTTON", BS_GROUPBOX, 0};
    case ControlKind::Button:
        return {L"BUTTON", BS_PUSHBUTTON, 0};
    case ControlKind::LabelPanel:
        return {L"STATIC", SS_OWNERDRAW, 0};
    default:  // the text fields
        return {L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    }
}

} // namespace

HWND TForm1::Control(ControlId id) const
{
    return GetDlgItem(hwnd_, Layout(id).dialogId);
}

TNValEdit& TForm1::NumericField(ControlId id) const
{
    return *TNValEdit::FromHandle(Control(id));
}

void TForm1::CreateControls()
{
    fonts_.Create(dpi_);
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hwnd_, GWLP_HINSTANCE));
    bool afterRadioButton = false;
    for (const ControlLayout& control : FormControls()) {
        if (!HasWindow(control))
            continue;
        const int id = control.dialogId;
        const bool radioButton = control.kind == ControlKind::RadioButton;
        const DWORD group = radioButton && afterRadioButton ? 0 : WS_GROUP;
        // Of the radio buttons only the selected one is a tab stop, so Tab enters the group there.
        const DWORD tabStop = IsTabStop(control.kind) && (!radioButton || control.checked) ? WS_TABSTOP : 0;
        afterRadioButton = radioButton;

        if (control.kind == ControlKind::NumericField) {
            try {
                numericFields_.push_back(
                    std::make_unique<TNValEdit>(hwnd_, id, Scaled(ClientBounds(control.id), dpi_)));
            } catch (const std::system_error& error) {
                throw CreationError(control.name, "CreateWindowExW", static_cast<DWORD>(error.code().value()));
            }
            TNValEdit& field = *numericFields_.back();
            const NumericFieldLayout* stored = StoredProperties(control.id);
            if (!stored)
                throw std::logic_error("the layout holds no stored properties for " + std::string(control.name));
            ApplyStoredProperties(field, *stored);
            field.SetOnValueChanged(
                [this, changed = control.id](TNValEdit&) { Guarded([&] { core_.Changed(changed); }); });
            continue;
        }
        if (control.kind == ControlKind::List) {
            list_.Create(hwnd_, id, control.name);
            continue;
        }
        const WindowKind kind = WindowKindOf(control.kind);
        const HWND window = Created(CreateWindowExW(kind.exStyle, kind.windowClass,
                                                    Utf8ToWide(control.caption).c_str(),
                                                    WS_CHILD | WS_VISIBLE | kind.style | group | tabStop, 0, 0, 0, 0,
                                                    hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                                    instance, nullptr),
                                    control.name);
        if (control.checked)
            Button_SetCheck(window, BST_CHECKED);
        // The text fields' rule counts code page 932 bytes, not the EDIT's UTF-16 units: the
        // EDIT is left its own, far larger limit and every change passes the filter.
        if (control.kind == ControlKind::TextField) {
            textFilters_.insert_or_assign(control.id, Cp932FieldFilter(control.maxLength));
            FitTextField(control.id);
        }
        if (!control.enabled)
            EnableWindow(window, FALSE);
        // The run command's tooltip shows the strength of its settings.
        if (control.kind == ControlKind::Button)
            CreateToolTip(window, control.name);
    }
    ApplyDpi(dpi_);

    for (const auto& field : numericFields_)
        field->SetReading(false);
    for (const auto& field : numericFields_)
        field->Loaded();
}

void TForm1::CreateToolTip(HWND button, std::string_view buttonName)
{
    // Several lines long: the strength of the run's settings.
    toolTipButton_ = button;
    toolTip_ = Created(CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0,
                                       0, 0, hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr),
                       std::string(buttonName) + "'s tooltip");
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(button);
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(toolTip_, TTM_SETMAXTIPWIDTH, 0, 1000);
}

void TForm1::ApplyDpi(UINT dpi)
{
    fonts_.Create(dpi);
    for (const ControlLayout& control : FormControls()) {
        if (!HasWindow(control))
            continue;
        const HWND window = Control(control.id);
        const RECT bounds = Scaled(ClientBounds(control.id), dpi);
        SetWindowPos(window, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(control.font)), TRUE);
    }

    // The frame as the window has it now: Wine keeps one frame size at every DPI, so the
    // system's figure for the new DPI would not give the client area asked for.
    RECT window;
    RECT client;
    GetWindowRect(hwnd_, &window);
    GetClientRect(hwnd_, &client);
    const RECT size = Scaled({0, 0, Form1Layout.clientWidth, Form1Layout.clientHeight}, dpi);
    SetWindowPos(hwnd_, nullptr, 0, 0, size.right + (window.right - window.left) - client.right,
                 size.bottom + (window.bottom - window.top) - client.bottom,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void TForm1::PaintBevels(HDC dc) const
{
    // A lowered frame: the look of the framing bevels.
    for (const ControlLayout& control : FormControls()) {
        if (control.kind != ControlKind::Bevel)
            continue;
        RECT bounds = Scaled(ClientBounds(control.id), dpi_);
        DrawEdge(dc, &bounds, EDGE_ETCHED, BF_RECT);
    }
}

} // namespace voxtane
