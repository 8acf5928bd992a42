#include "MessageLoop.h"
#include "OutputList.h"
#include "TForm1.h"

#include <commctrl.h>

#include <exception>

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
        return voxtane::RunMessageLoop(form);
    } catch (const std::exception& error) {
        MessageBoxA(nullptr, error.what(), "Voxtane", MB_OK | MB_ICONERROR);
        return 1;
    }
}
