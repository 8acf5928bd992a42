/*
 * Pumps the thread's messages, giving the form's key preview and the dialog manager their turn
 * first.
 */
#include "MessageLoop.h"

#include "TForm1.h"

namespace voxtane {

void ProcessMessage(TForm1& form, MSG& message)
{
    form.PreviewKeyDown(message);
    if (!IsDialogMessageW(form.Handle(), &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

int RunMessageLoop(TForm1& form)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        ProcessMessage(form, message);
    // WM_QUIT ends the loop, carrying PostQuitMessage's code.
    return static_cast<int>(message.wParam);
}

} // namespace voxtane
