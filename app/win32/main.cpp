#include "CreationError.h"
#include "MessageLoop.h"
#include "OutputList.h"
#include "TForm1.h"

#include <commctrl.h>

#include <exception>
#include <memory>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    std::unique_ptr<voxtane::TForm1> form;
    try {
        voxtane::OutputList::LoadRichEdit();
        form = std::make_unique<voxtane::TForm1>();
    } catch (const std::exception& error) {
        voxtane::ReportStartFailure(error.what());
        return 1;
    }
    ShowWindow(form->Handle(), show);
    UpdateWindow(form->Handle());
    return voxtane::RunMessageLoop(*form);
}
