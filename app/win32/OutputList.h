#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace voxtane {

// The output list: a read-only RichEdit that wraps long lines. Wine lays out a RichEdit
// some fifteen times faster than a standard EDIT holding the same text, which is the
// difference between 6 s and two minutes for the largest run. The list names itself to
// screen readers, having no label panel of its own.
class OutputList {
public:
    // Loads the RichEdit library; a CreationError when the system has none.
    static void LoadRichEdit();

    // `name` names the list when Windows will not make it.
    void Create(HWND parent, int id, std::string_view name);
    HWND Handle() const { return hwnd_; }

    // Replaces the whole text, which may be as large as a run makes (9999 lines of 99).
    void SetText(const std::u16string& text);
    // Where appending line by line would have left the view: at the last lines.
    void ScrollToEnd();
    void SelectAll();
    // Scrolls up by `lines` display lines, counted after wrapping (EM_LINESCROLL).
    void ScrollUp(int lines);

private:
    // A RichEdit of the list's kind; with `after`, at its place and right after it in z-order.
    HWND CreateControl(HWND parent, int id, HWND after);
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR refData);
    static LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, OutputList& list);

    HWND hwnd_ = nullptr;
    HFONT font_ = nullptr;
    std::string_view name_;
};

} // namespace voxtane
