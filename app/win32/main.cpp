#include "OutputList.h"
#include "TForm1.h"

#include <commctrl.h>

#include <exception>

namespace {

// The form's key preview sees each key-down first; then the dialog manager moves the
// focus on Tab and the arrow keys and hands Enter to the window, and every other message
// goes its usual way.
int RunMessageLoop(voxtane::TForm1& form)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        form.PreviewKeyDown(message);
        if (!IsDialogMessageW(form.Handle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    if (!voxtane::OutputList::LoadRichEdit()) {
        MessageBoxW(nullptr, L"RichEdit が見つかりません。", L"Voxtane", MB_OK | MB_ICONERROR);
        return 1;
    }
    try {
        voxtane::TForm1 form;
        ShowWindow(form.Handle(), show);
        UpdateWindow(form.Handle());
        return RunMessageLoop(form);
    } catch (const std::exception& error) {
        MessageBoxA(nullptr, error.what(), "Voxtane", MB_OK | MB_ICONERROR);
        return 1;
    }
}
