#pragma once

#include "TForm1.h"

#include <functional>
#include <memory>

namespace voxtane {

// Opens the window `makeWindow` makes and runs the event loop until it is closed; returns
// the program's exit status. A window that cannot be made or shown (a random source
// that fails as it is made, say) ends it with status 1, the reason on standard error and
// in a box (FailureReporter::StartFailed). Needs the QApplication.
int RunWindow(const std::function<std::unique_ptr<TForm1>()>& makeWindow);

} // namespace voxtane
