/*
 * Starts the Win32 program: registers the common control classes, then hands RunWindow a factory
 * that loads RichEdit before it makes the main window.
 */
#include "OutputList.h"
#include "RunWindow.h"
#include "TForm1.h"

#include <commctrl.h>

#include <memory>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    return voxtane::RunWindow(show, [] {
        voxtane::OutputList::LoadRichEdit();
        return std::make_unique<voxtane::TForm1>();
    });
}
