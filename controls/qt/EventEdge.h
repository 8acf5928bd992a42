#pragma once

#include <cstdio>
#include <exception>

namespace voxtane {

// Runs one step of a Qt slot or event handler. Whatever it throws ends here, said on
// standard error: an exception must not go on into Qt's event loop, which cannot pass it.
template <typename Step>
void AtEventEdge(const char* where, Step&& step) noexcept
{
    try {
        step();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "voxtane: %s: %s\n", where, failure.what());
    } catch (...) {
        std::fprintf(stderr, "voxtane: %s: an unknown error\n", where);
    }
}

} // namespace voxtane
