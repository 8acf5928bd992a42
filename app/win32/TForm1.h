#pragma once

#include "FormFonts.h"
#include "LabelPanel.h"
#include "OutputList.h"
#include "RandomSource.h"
#include "TNValEdit.h"

#include <windows.h>

#include <exception>
#include <memory>
#include <string>

namespace voxtane {

struct RunControls;

// The main window on Win32: the run settings, the run command and the output list. Its
// controls are created from the stored layout (TForm1Layout.cpp); its handlers keep no
// state. The window procedure only dispatches to the OnX handlers below.
class TForm1 {
public:
    // The window draws from `random`, or from its own CSPRNG source when none is given.
    explicit TForm1(RandomSource* random = nullptr);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return hwnd_; }

    // Event handlers; `sender` is the control that raised the event and is not used.
    void Button1Click(HWND sender);
    void FormActivate(HWND sender);
    void FormKeyDown(HWND sender, WORD& key);
    void RadioButtonClick(HWND sender);

    // The window's key preview, for the message loop: sees every key-down meant for the
    // window or one of its controls before the control does, and leaves the message as
    // it is for the control.
    void PreviewKeyDown(const MSG& message);

    // Controls: Win32 windows, destroyed with the form's window; the numeric fields and
    // label panels are objects of their own around their windows.
    HWND Button1 = nullptr;
    std::unique_ptr<TNValEdit> NValEdit1;
    LabelPanel Panel1;
    HWND Edit2 = nullptr;
    LabelPanel Panel2;
    std::unique_ptr<TNValEdit> NValEdit2;
    LabelPanel Panel3;
    OutputList Memo1;
    HWND GroupBox1 = nullptr;
    HWND CheckBox1 = nullptr;
    HWND CheckBox2 = nullptr;
    HWND CheckBox3 = nullptr;
    HWND CheckBox4 = nullptr;
    HWND CheckBox6 = nullptr;
    HWND Edit1 = nullptr;
    LabelPanel Panel4;
    HWND RadioButton1 = nullptr;
    HWND RadioButton2 = nullptr;
    HWND CheckBox7 = nullptr;

    static constexpr const wchar_t* ClassName = L"TForm1";
    // A fixed single border: the user cannot resize the window by its edges.
    static constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // What a handler threw, at the edge of the window procedure: kept to end the window's
    // creation, or shown.
    LRESULT OnFailure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, std::exception_ptr failure);
    void PreviewKey(const MSG& message);

    void OnCreate();
    void OnCommand(int id, HWND control, UINT code);
    void OnActivate(UINT state, HWND other);
    void OnPaint();
    void OnDrawItem(const DRAWITEMSTRUCT& item);
    void OnDpiChanged(UINT dpi, const RECT& suggested);

    // TForm1Layout.cpp: creates the controls and applies the stored properties; places
    // and sizes them (and the window) for the window's DPI.
    void ReadLayout();
    void ApplyDpi(UINT dpi);
    void PaintBevels(HDC dc) const;

    RunControls ReadRunControls() const;
    void ShowWarning(std::string_view utf8Text);
    // Keeps the run button's tooltip on the strength of the current settings.
    void ShowStrengthHint();

    HWND hwnd_ = nullptr;
    UINT dpi_ = 96;
    FormFonts fonts_;
    HWND toolTip_ = nullptr;
    std::unique_ptr<RandomSource> ownRandom_;
    RandomSource& random_;
    bool activatedOnce_ = false;
    HWND lastFocus_ = nullptr;
    std::exception_ptr creationFailure_;
    bool reportingFailure_ = false;
};

} // namespace voxtane
