#pragma once

#include <windows.h>

namespace voxtane {

class TForm1;

// One message of the program's loop: the form's key preview sees each key-down first;
// then the dialog manager moves the focus on Tab and the arrow keys and hands Enter to
// the window, and every other message goes its usual way.
void ProcessMessage(TForm1& form, MSG& message);

// Runs the loop until the window is closed; returns the exit code.
int RunMessageLoop(TForm1& form);

} // namespace voxtane
