#include "LabelPanel.h"

#include "Win32Color.h"

#include <string>

namespace voxtane {

// The colour lives in the panel's user data; 0 is no colour set yet, and reads as the
// window text colour a new panel draws in.
TColor LabelPanelColor(HWND panel)
{
    const auto color = static_cast<TColor>(GetWindowLongPtrW(panel, GWLP_USERDATA));
    return color ? color : clWindowText;
}

void SetLabelPanelColor(HWND panel, TColor color)
{
    SetWindowLongPtrW(panel, GWLP_USERDATA, static_cast<LONG_PTR>(color));
    InvalidateRect(panel, nullptr, TRUE);
}

void DrawLabelPanel(const DRAWITEMSTRUCT& item)
{
    HDC dc = item.hDC;
    RECT bounds = item.rcItem;
    FillRect(dc, &bounds, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &bounds, BDR_SUNKENOUTER, BF_RECT);

    const int length = GetWindowTextLengthW(item.hwndItem);
    std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(GetWindowTextW(item.hwndItem, caption.data(), length + 1)));

    const auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
    const HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorRefOf(LabelPanelColor(item.hwndItem)));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &bounds,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}

} // namespace voxtane
