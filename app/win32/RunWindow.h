#pragma once

#include "TForm1.h"

#include <windows.h>

#include <functional>
#include <memory>

namespace voxtane {

// Opens the window `makeWindow` makes, shown as `show` asks (SW_SHOWDEFAULT...), and runs
// the message loop until it is closed; returns the program's exit status. A window that
// cannot be made (no display, a control the system refuses, a random source that fails
// as it is made) ends it with status 1, the reason on standard error and in a box where
// one can be shown (FailureReporter::StartFailed).
int RunWindow(int show, const std::function<std::unique_ptr<TForm1>()>& makeWindow);

} // namespace voxtane
