#pragma once

#include <atomic>

namespace voxtane {

// Asks a run to stop: set, by a signal handler or by another thread, to the exit status
// the stopped program ends with; 0 while no stop is asked for. Lock-free, so a signal
// handler may set it.
using StopFlag = std::atomic<int>;
static_assert(StopFlag::is_always_lock_free);

} // namespace voxtane
