/*
 * Records in one flag which stop signal arrived, then replays it. CatchStopSignals installs the
 * handler and returns the flag, and EndByCaughtSignal, called once the run is over, reads the flag
 * back and raises the signal again.
 */
#include "StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace voxtane {

namespace {

constexpr int SignalStatusBase = 128;

StopFlag stopStatus{0};

void NoteSignal(int signal)
{
    stopStatus = SignalStatusBase + signal;
}

} // namespace

const StopFlag& CatchStopSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
            continue;
        action = {};
        action.sa_handler = NoteSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
    return stopStatus;
}

void EndByCaughtSignal()
{
    const int status = stopStatus;
    if (status == 0)
        return;
    const int signal = status - SignalStatusBase;
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    // The signal may be blocked here, so it is unblocked for raise to take effect at once.
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
}

} // namespace voxtane
