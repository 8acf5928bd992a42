/*
 * Makes and shows the window, reporting anything thrown as a start failure, then runs the event
 * loop.
 */
#include "RunWindow.h"

#include "PlatformServices.h"

#include <QApplication>

#include <exception>

namespace voxtane {

int RunWindow(const std::function<std::unique_ptr<TForm1>()>& makeWindow)
{
    // Declared outside the try so the window lives on through exec.
    std::unique_ptr<TForm1> form;
    try {
        form = makeWindow();
        form->show();
    } catch (...) {
        return Failures().StartFailed(std::current_exception());
    }
    return QApplication::exec();
}

} // namespace voxtane
