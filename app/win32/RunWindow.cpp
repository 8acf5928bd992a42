/*
 * Makes the main window, reports a failure to make it, then shows it and runs the loop.
 */
#include "RunWindow.h"

#include "MessageLoop.h"
#include "PlatformServices.h"

#include <exception>

namespace voxtane {

int RunWindow(int show, const std::function<std::unique_ptr<TForm1>()>& makeWindow)
{
    std::unique_ptr<TForm1> form;
    try {
        form = makeWindow();
    } catch (...) {
        // Only making the window is guarded; the window is never shown then.
        return Failures().StartFailed(std::current_exception());
    }
    ShowWindow(form->Handle(), show);
    UpdateWindow(form->Handle());
    return RunMessageLoop(*form);
}

} // namespace voxtane
