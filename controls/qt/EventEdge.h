#pragma once

#include "PlatformServices.h"

#include <exception>
#include <string_view>

namespace voxtane {

// Runs one step of a Qt slot or event handler. Whatever it throws ends here: an exception
// must not go on into Qt's event loop, which cannot pass it. The user sees the failure in
// the program's failure box, `what` as its first line and the reason below it, once the
// event under way is done (FailureReporter::StepFailed).
template <typename Step>
void AtEventEdge(std::string_view what, Step&& step) noexcept
{
    try {
        step();
    } catch (...) {
        Failures().StepFailed(what, std::current_exception());
    }
}

} // namespace voxtane
