// The stored layout of the main window, applied as the form loader would: each control is
// created in turn with its stored properties, the numeric fields with their reading state
// set and their own properties in declaration order; when every control is read, each
// numeric field's Loaded shows its value once.
//
// The layout was designed with a container panel that holds the mode radio buttons over
// two framing bevels. Here the bevels are painted by the window, under every control,
// and the radio buttons are the window's own children at the same place on screen; a
// child window holding them would have to lie either above the fields it overlaps or
// after them in the tab order.
#include "NValKeyEntry.h"

#include "TForm1.h"

#include "ControlIds.h"
#include "CreationError.h"
#include "WindowTexts.h"
#include "Utf16Text.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <system_error>

namespace voxtane {
namespace {

constexpr int DesignDpi = 96;
constexpr SIZE DesignClientSize{357, 317};

// Code page 932 bytes each text field was designed to hold.
constexpr int TextFieldLimit = 100;

// Where the container panel of the radio buttons and bevels stood in the window.
constexpr POINT ModePanelOrigin{4, 0};
// And the group box of the check boxes.
constexpr POINT GroupBoxOrigin{8, 25};

struct Placement {
    int id;
    RECT bounds;  // at 96 DPI, in the window's client area
};

constexpr RECT Bounds(POINT origin, int left, int top, int width, int height)
{
    return {origin.x + left, origin.y + top, origin.x + left + width, origin.y + top + height};
}

constexpr RECT Bounds(int left, int top, int width, int height)
{
    return Bounds({0, 0}, left, top, width, height);
}

constexpr Placement Placements[] = {
    {IdRadioButton1, Bounds(ModePanelOrigin, 4, 4, 108, 21)},
    {IdRadioButton2, Bounds(ModePanelOrigin, 3, 90, 109, 21)},
    {IdPanel1, Bounds(140, 4, 81, 21)},
    {IdNValEdit1, Bounds(224, 4, 37, 21)},
    {IdCheckBox1, Bounds(GroupBoxOrigin, 8, 16, 65, 21)},
    {IdCheckBox6, Bounds(GroupBoxOrigin, 76, 16, 133, 21)},
    {IdCheckBox4, Bounds(GroupBoxOrigin, 228, 16, 57, 21)},
    {IdCheckBox2, Bounds(GroupBoxOrigin, 8, 36, 161, 21)},
    {IdCheckBox3, Bounds(GroupBoxOrigin, 176, 36, 161, 21)},
    {IdGroupBox1, Bounds(GroupBoxOrigin, 0, 0, 342, 60)},
    {IdPanel4, Bounds(140, 92, 81, 21)},
    {IdEdit1, Bounds(224, 92, 125, 21)},
    {IdPanel2, Bounds(4, 120, 73, 21)},
    {IdEdit2, Bounds(80, 120, 273, 21)},
    {IdPanel3, Bounds(4, 144, 73, 21)},
    {IdNValEdit2, Bounds(80, 144, 41, 21)},
    {IdCheckBox7, Bounds(128, 144, 153, 21)},
    {IdButton1, Bounds(288, 144, 65, 21)},
    {IdMemo1, Bounds(4, 168, 349, 141)},
};

// The framing bevels: the length-mode area and the pattern-mode area.
constexpr RECT Bevels[] = {
    Bounds(ModePanelOrigin, 0, 0, 350, 89),
    Bounds(ModePanelOrigin, 0, 87, 350, 30),
};

// Controls in the label face; all others use the window's.
constexpr int LabelFontIds[] = {IdButton1, IdPanel1, IdPanel2, IdPanel3, IdPanel4};

int Scale(int value, UINT dpi)
{
    return MulDiv(value, static_cast<int>(dpi), DesignDpi);
}

RECT Scale(const RECT& bounds, UINT dpi)
{
    return {Scale(bounds.left, dpi), Scale(bounds.top, dpi), Scale(bounds.right, dpi), Scale(bounds.bottom, dpi)};
}

RECT DesignBounds(int id)
{
    for (const Placement& placement : Placements) {
        if (placement.id == id)
            return placement.bounds;
    }
    return {};
}

std::wstring Wide(std::string_view utf8)
{
    const std::u16string text = Utf8ToUtf16(utf8);
    return std::wstring(text.begin(), text.end());
}

constexpr const char* ControlNames[] = {
    "RadioButton1", "RadioButton2", "Panel1", "NValEdit1", "CheckBox1", "CheckBox6", "CheckBox4",
    "CheckBox2", "CheckBox3", "GroupBox1", "Panel4", "Edit1", "Panel2", "Edit2", "Panel3", "NValEdit2",
    "CheckBox7", "Button1", "Memo1",
};

const char* NameOf(int id)
{
    return ControlNames[id - IdRadioButton1];
}

HWND CreateControl(HWND parent, const wchar_t* windowClass, const wchar_t* caption, DWORD style, int id,
                   DWORD exStyle = 0)
{
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    return Created(CreateWindowExW(exStyle, windowClass, caption, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr),
                   NameOf(id));
}

std::unique_ptr<TNValEdit> CreateNumericField(HWND parent, int id, const RECT& bounds)
{
    try {
        return std::make_unique<TNValEdit>(parent, id, bounds);
    } catch (const std::system_error& error) {
        throw CreationError(NameOf(id), "CreateWindowExW", static_cast<DWORD>(error.code().value()));
    }
}

// Every control but the second radio button starts a group of its own, so the arrow keys
// move between the two mode buttons only.
HWND CreateCheckBox(HWND parent, int id, const wchar_t* caption)
{
    const HWND box = CreateControl(parent, L"BUTTON", caption, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, id);
    Button_SetCheck(box, BST_CHECKED);
    return box;
}

HWND CreateTextField(HWND parent, int id, std::string_view text)
{
    const HWND field = CreateControl(parent, L"EDIT", Wide(text).c_str(), ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP,
                                     id, WS_EX_CLIENTEDGE);
    Edit_LimitText(field, TextFieldLimit);
    return field;
}

} // namespace

void TForm1::ReadLayout()
{
    RadioButton1 = CreateControl(hwnd_, L"BUTTON", L"桁指定方式", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP,
                                 IdRadioButton1);
    Button_SetCheck(RadioButton1, BST_CHECKED);
    RadioButton2 = CreateControl(hwnd_, L"BUTTON", L"パターン方式", BS_AUTORADIOBUTTON, IdRadioButton2);

    Panel1.Create(hwnd_, IdPanel1, L"桁数指定");
    Created(Panel1.Handle(), NameOf(IdPanel1));
    NValEdit1 = CreateNumericField(hwnd_, IdNValEdit1, Scale(DesignBounds(IdNValEdit1), dpi_));
    NValEdit1->SetReading(true);
    NValEdit1->SetMaxDigits(2);
    NValEdit1->SetFixDecimal(0);
    NValEdit1->SetZeroDisplay(true);
    NValEdit1->SetValue(8);

    CheckBox1 = CreateCheckBox(hwnd_, IdCheckBox1, L"数字");
    CheckBox6 = CreateCheckBox(hwnd_, IdCheckBox6, L"数字比率を高めに");
    CheckBox4 = CreateCheckBox(hwnd_, IdCheckBox4, L"記号");
    CheckBox2 = CreateCheckBox(hwnd_, IdCheckBox2, L"アルファベット大文字");
    CheckBox3 = CreateCheckBox(hwnd_, IdCheckBox3, L"アルファベット小文字");
    GroupBox1 = CreateControl(hwnd_, L"BUTTON", L"オプション指定", BS_GROUPBOX | WS_GROUP, IdGroupBox1);

    Panel4.Create(hwnd_, IdPanel4, L"パターン指定");
    Created(Panel4.Handle(), NameOf(IdPanel4));
    Panel4.SetEnabled(false);
    Edit1 = CreateTextField(hwnd_, IdEdit1, DefaultPattern);
    EnableWindow(Edit1, FALSE);

    Panel2.Create(hwnd_, IdPanel2, L"除外文字");
    Created(Panel2.Handle(), NameOf(IdPanel2));
    Edit2 = CreateTextField(hwnd_, IdEdit2, DefaultExcludedChars);

    Panel3.Create(hwnd_, IdPanel3, L"回数指定");
    Created(Panel3.Handle(), NameOf(IdPanel3));
    NValEdit2 = CreateNumericField(hwnd_, IdNValEdit2, Scale(DesignBounds(IdNValEdit2), dpi_));
    NValEdit2->SetReading(true);
    NValEdit2->SetMaxDigits(4);
    NValEdit2->SetFixDecimal(0);
    NValEdit2->SetZeroDisplay(true);
    NValEdit2->SetValue(10);
    NValEdit2->SetPutAComma(false);

    CheckBox7 = CreateCheckBox(hwnd_, IdCheckBox7, L"クリップボードに保存");
    Button1 = CreateControl(hwnd_, L"BUTTON", L"実\u3000行", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, IdButton1);
    Memo1.Create(hwnd_, IdMemo1);

    // The run button's tooltip, several lines long.
    toolTip_ = Created(CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0,
                                       0, 0, hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr),
                       "Button1's tooltip");
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(Button1);
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(toolTip_, TTM_SETMAXTIPWIDTH, 0, 1000);

    ApplyDpi(dpi_);

    for (TNValEdit* field : {NValEdit1.get(), NValEdit2.get()})
        field->SetReading(false);
    for (TNValEdit* field : {NValEdit1.get(), NValEdit2.get()})
        field->Loaded();
}

void TForm1::ApplyDpi(UINT dpi)
{
    fonts_.Create(dpi);
    for (const Placement& placement : Placements) {
        const HWND control = GetDlgItem(hwnd_, placement.id);
        const RECT bounds = Scale(placement.bounds, dpi);
        SetWindowPos(control, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                     bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
        const bool labelFace = std::find(std::begin(LabelFontIds), std::end(LabelFontIds), placement.id)
                               != std::end(LabelFontIds);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(labelFace ? fonts_.Label() : fonts_.Window()),
                     TRUE);
    }

    // The frame as the window has it now: Wine keeps one frame size at every DPI, so the
    // system's figure for the new DPI would not give the client area asked for.
    RECT window;
    RECT client;
    GetWindowRect(hwnd_, &window);
    GetClientRect(hwnd_, &client);
    const int frameWidth = (window.right - window.left) - client.right;
    const int frameHeight = (window.bottom - window.top) - client.bottom;
    SetWindowPos(hwnd_, nullptr, 0, 0, Scale(DesignClientSize.cx, dpi) + frameWidth,
                 Scale(DesignClientSize.cy, dpi) + frameHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void TForm1::PaintBevels(HDC dc) const
{
    // A lowered frame: the look of the framing bevels.
    for (const RECT& design : Bevels) {
        RECT bounds = Scale(design, dpi_);
        DrawEdge(dc, &bounds, EDGE_ETCHED, BF_RECT);
    }
}

} // namespace voxtane
