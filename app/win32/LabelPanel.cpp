/*
 * Draws owner-drawn label panels and keeps each panel's caption tone in its GWLP_USERDATA, where 1
 * means greyed; setting a tone repaints the panel, and each WM_DRAWITEM reads it back.
 */
#include "LabelPanel.h"

#include <string>

namespace voxtane {

// The tone lives in the panel's user data; a new panel's 0 is the normal tone.
CaptionTone LabelPanelTone(HWND panel)
{
    return GetWindowLongPtrW(panel, GWLP_USERDATA) ? CaptionTone::Greyed : CaptionTone::Normal;
}

void SetLabelPanelTone(HWND panel, CaptionTone tone)
{
    SetWindowLongPtrW(panel, GWLP_USERDATA, tone == CaptionTone::Greyed ? 1 : 0);
    // Invalidating makes the system send the parent a WM_DRAWITEM, which repaints the caption in
    // the new colour.
    InvalidateRect(panel, nullptr, TRUE);
}

void DrawLabelPanel(const DRAWITEMSTRUCT& item)
{
    HDC dc = item.hDC;
    RECT bounds = item.rcItem;
    FillRect(dc, &bounds, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &bounds, BDR_SUNKENOUTER, BF_RECT);

    const int length = GetWindowTextLengthW(item.hwndItem);
    // Room for the length plus the terminator; the string is then cut to what GetWindowTextW
    // copied, so a shorter caption leaves no trailing nulls.
    std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(GetWindowTextW(item.hwndItem, caption.data(), length + 1)));

    const auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
    const HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(LabelPanelTone(item.hwndItem) == CaptionTone::Greyed ? COLOR_BTNSHADOW
                                                                                      : COLOR_WINDOWTEXT));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &bounds,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The font the panel was given with WM_SETFONT is swapped out again, leaving the DC as it was
    // handed in.
    SelectObject(dc, oldFont);
}

} // namespace voxtane
