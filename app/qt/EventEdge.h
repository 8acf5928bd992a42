#pragma once

#include <exception>

namespace voxtane {

// Says on standard error that a step of an event handler failed, and why.
void ReportEventFailure(const char* where, const char* why) noexcept;

// Runs one step of a Qt slot or event handler. Whatever it throws ends here: an
// exception must not go on into Qt's event loop, which cannot pass it through.
template <typename Step>
void AtEventEdge(const char* where, Step&& step) noexcept
{
    try {
        step();
    } catch (const std::exception& failure) {
        ReportEventFailure(where, failure.what());
    } catch (...) {
        ReportEventFailure(where, "an unknown error");
    }
}

} // namespace voxtane
