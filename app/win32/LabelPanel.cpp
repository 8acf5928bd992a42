#include "LabelPanel.h"

#include "Win32Color.h"

#include <string>

namespace voxtane {

void LabelPanel::Create(HWND parent, int id, const wchar_t* caption)
{
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    hwnd_ = CreateWindowExW(0, L"STATIC", caption, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_OWNERDRAW, 0, 0, 0, 0, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

void LabelPanel::SetFontColor(TColor color)
{
    fontColor_ = color;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void LabelPanel::SetEnabled(bool enabled)
{
    EnableWindow(hwnd_, enabled);
}

void LabelPanel::Draw(const DRAWITEMSTRUCT& item) const
{
    HDC dc = item.hDC;
    RECT bounds = item.rcItem;
    FillRect(dc, &bounds, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &bounds, BDR_SUNKENOUTER, BF_RECT);

    const int length = GetWindowTextLengthW(hwnd_);
    std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(hwnd_, caption.data(), length + 1);
    caption.resize(static_cast<std::size_t>(length));

    const auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0));
    const HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorRefOf(fontColor_));
    DrawTextW(dc, caption.c_str(), length, &bounds, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}

} // namespace voxtane
