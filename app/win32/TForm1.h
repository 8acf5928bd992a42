#pragma once

#include "Cp932FieldFilter.h"
#include "FormCore.h"
#include "FormFonts.h"
#include "OutputList.h"
#include "PlatformServices.h"
#include "RandomSource.h"
#include "TNValEdit.h"

#include <windows.h>

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace voxtane {

// The main window on Win32. Its controls are made from the layout table
// (TForm1Layout.cpp); what the window does is FormCore's, to which the window procedure
// reports every click and change and for which the window is the FormHost. The window keeps what is
// Win32's own: the DPI, the painted bevels, the list replaced by a new RichEdit, the
// focus over a deactivation and the radio buttons' tab stops.
class TForm1 final : private FormHost {
public:
    // The window draws from `random`, or from its own CSPRNG source when none is given.
    // A window that cannot be made throws a CreationError naming the control that failed.
    explicit TForm1(RandomSource* random = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return hwnd_; }
    // The window of a control in the layout; the numeric fields also as the controls they are.
    HWND Control(ControlId id) const;
    TNValEdit& NumericField(ControlId id) const;
    OutputList& List() { return list_; }

    // The window's key preview, for the message loop: sees every key-down meant for the
    // window or one of its controls before the control does, and leaves the message as
    // it is for the control.
    void PreviewKeyDown(const MSG& message);

    static constexpr const wchar_t* ClassName = L"TForm1";
    // A fixed single border: the user cannot resize the window by its edges.
    static constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX
                                       | (Form1Layout.maximiseButtonOnWin32 ? WS_MAXIMIZEBOX : 0);

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // What a handler threw, at the edge of the window procedure: kept to end the window's
    // creation, or the window's failure warning, shown once the message is done.
    LRESULT OnFailure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, std::exception_ptr failure);
    // The same for a step called from outside the window procedure: the message loop's key
    // preview, a numeric field's notification from inside its own subclass procedure.
    template <typename Step>
    void Guarded(Step&& step)
    {
        try {
            step();
        } catch (...) {
            core_.StepFailed(std::current_exception());
        }
    }

    void OnCreate();
    void OnCommand(int dialogId, UINT code);
    void FollowCheckedWithTabStops();
    // Holds a text field to the text fields' rule after any change of its text.
    void FitTextField(ControlId id);
    void OnActivate(UINT state, HWND other);
    void OnPaint();
    void OnDpiChanged(UINT dpi, const RECT& suggested);
    HWND CheckedRadioButton() const;

    // TForm1Layout.cpp
    void CreateControls();
    void CreateToolTip(HWND button, std::string_view buttonName);
    void ApplyDpi(UINT dpi);
    void PaintBevels(HDC dc) const;

    // FormHost
    bool IsChecked(ControlId id) const override;
    std::string Text(ControlId id) const override;
    long double ShownValue(ControlId id) const override { return NumericField(id).ShownValue(); }
    void SetListText(std::u16string_view text) override;
    void SelectAllOfList() override { list_.SelectAll(); }
    bool CopySensitiveText(std::u16string_view text, std::string_view cp932) override;
    void ScrollListUp(int displayLines) override { list_.ScrollUp(displayLines); }
    FailureReporter& Failures() override { return voxtane::Failures(); }
    void SetEnabled(ControlId id, bool enabled) override { EnableWindow(Control(id), enabled); }
    void SetCaptionTone(ControlId id, CaptionTone tone) override;
    void SetStrengthHint(std::string_view text) override;

    HWND hwnd_ = nullptr;
    UINT dpi_ = DesignDpi;
    FormFonts fonts_;
    std::vector<std::unique_ptr<TNValEdit>> numericFields_;
    std::map<ControlId, Cp932FieldFilter> textFilters_;
    OutputList list_;
    HWND toolTip_ = nullptr;
    HWND toolTipButton_ = nullptr;
    HWND lastFocus_ = nullptr;
    std::unique_ptr<RandomSource> ownRandom_;
    FormCore core_;
    std::exception_ptr creationFailure_;
};

} // namespace voxtane
