#pragma once

#include "NValEditControl.h"

#include <windows.h>

#include <exception>
#include <functional>
#include <string>

namespace voxtane {

// A right-aligned edit of one visible line that holds a number rather than free text and
// always renders its own text from that number. The value logic lives in NValEditCore;
// this class is a subclassed EDIT that forwards the edit's messages to it and applies what
// it decides (text, caret, colour, beep, message). Its properties are those of
// NValEditControl, which the Qt control shares.
//
// The parent window hands back the notifications Windows sends it about the edit
// (HandleParentMessage), and its message loop runs IsDialogMessage, or it is a dialog:
// Enter, Escape, Up and Down reach the control, or the window, through the dialog manager.
class TNValEdit : public NValEditControl<TNValEdit> {
public:
    // Creates the edit as a child of parent, at bounds in the parent's client coordinates,
    // and subclasses it. The text starts empty; nothing is shown until a value is set or
    // Loaded() runs.
    TNValEdit(HWND parent, int controlId, const RECT& bounds);
    // Destroys the edit window, unless its parent has destroyed it already.
    ~TNValEdit() override;
    TNValEdit(const TNValEdit&) = delete;
    TNValEdit& operator=(const TNValEdit&) = delete;

    HWND Handle() const { return hwnd_; }
    // The control behind a window handle, or nullptr when the window is not a TNValEdit.
    static TNValEdit* FromHandle(HWND hwnd);

    TColor MinusColor() const { return core.Fields().MinusColor; }
    void SetMinusColor(TColor c) { core.SetMinusColor(c); }
    // The edit's text as it stands.
    std::wstring Text() const;
    bool ReadOnly() const override;
    // The edit's modified flag (EM_GETMODIFY), set by every change of the text.
    bool Modified() const;

    void SetReadOnly(bool b);
    void SetModified(bool b);

    // The font colour the edit draws its text in (through WM_CTLCOLOREDIT). Set from
    // outside, it becomes the colour of numbers that are not negative; while a negative
    // number is shown the text keeps the minus colour.
    TColor FontColor() const override { return fontColor_; }
    void SetFontColor(TColor color) override;

    // OnChange: the text changed (not while stored settings are applied); Modified is set
    // first. OnValueChanged: Value, or the number the text shows, changed; raised once the
    // new value is shown, also when the text stays the same (8.7 and 9.2 both show 9).
    using NotifyHandler = std::function<void(TNValEdit& sender)>;
    void SetOnChange(NotifyHandler handler) { onChange_ = std::move(handler); }
    void SetOnValueChanged(NotifyHandler handler) { onValueChanged_ = std::move(handler); }

    // For the parent's window procedure: the notifications Windows sends the parent about
    // a TNValEdit (EN_CHANGE in WM_COMMAND, WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC). Returns
    // true and sets *result when the message was about one; the parent then returns
    // *result. Any other message is left alone and false is returned.
    static bool HandleParentMessage(HWND parent, UINT message, WPARAM wParam, LPARAM lParam,
                                    LRESULT* result);

    // For the window's key preview: whether the control keeps this key-down for itself
    // (Backspace, Delete, Escape, Home and Left always, Enter with EnterNext, Up and Down
    // with ArrowNext), so the preview must leave it alone. Enter is not kept while the
    // window has a default button to take it, nor Escape while the window is a dialog.
    bool KeepsKey(Key key) const;

private:
    // NValEditHost and NValEditControl
    bool HasParent() const override;
    std::string ShownText() const override;
    void WriteShownText(const std::string& utf8) override;
    void MarkModified() override { SetModified(true); }
    void RaiseChange() override;
    int TextLength() const override;
    int SelStart() const override;
    int SelLength() const override;
    void SetSelStart(int position) override;
    void SelectAll() override;
    void StoredValueChanged() override;
    void Beep() override;
    void ShowMessage(const std::string& utf8Message) override;
    void FocusNextControl(bool previous) override;

    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR refData);
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    LRESULT OnCtlColor(HDC dc, int backgroundIndex);
    // A step of the control's own that failed: a warning box once the message is done.
    void Failed(std::exception_ptr failure) noexcept;

    // TNValEditKeyboard.cpp
    LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnSysKeyDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnChar(WPARAM wParam, LPARAM lParam);
    // What the window does with Enter and Escape: a dialog takes both, any other window
    // Enter when a visible default push button sits in it.
    WindowKeys WindowTakes() const;
    void TypeCharacter(char key, LPARAM lParam);
    void ReadEditedText();

    // TNValEditMessages.cpp
    LRESULT OnSetFocus(WPARAM wParam, LPARAM lParam);
    LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDblClk(WPARAM wParam, LPARAM lParam);
    LRESULT OnButtonUp(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPaste();
    LRESULT OnRemoval(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnUndo(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnReplaceSel(WPARAM wParam, LPARAM lParam);
    void ReadOutsideText();

    HWND hwnd_ = nullptr;
    TColor fontColor_ = clWindowText;
    // Set when EN_CHANGE arrives; a multi-line edit sends none for WM_SETTEXT.
    bool changeNotified_ = false;
    NotifyHandler onChange_;
    NotifyHandler onValueChanged_;
};

} // namespace voxtane
