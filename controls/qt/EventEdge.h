#pragma once

#include "PlatformServices.h"

#include <exception>

namespace voxtane {

// Runs one step of a Qt slot or event handler. Whatever it throws ends here: an exception
// must not go on into Qt's event loop, which cannot pass it. The user sees the failure in a
// warning box, `what` as its first line and the reason below it, once the event under way
// is done (QueueFailureWarning).
template <typename Step>
void AtEventEdge(const char* what, Step&& step) noexcept
{
    try {
        step();
    } catch (const std::exception& failure) {
        QueueFailureWarning(what, failure.what());
    } catch (...) {
        QueueFailureWarning(what, nullptr);
    }
}

} // namespace voxtane
