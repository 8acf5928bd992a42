/*
 * Records a stop signal in a flag that the output checks, and later lets the program end by that
 * same signal.
 */
#include "StopSignals.h"

#include <initializer_list>

namespace voxtane {

namespace {

volatile std::sig_atomic_t caughtSignal = 0;

void NoteSignal(int signal)
{
    caughtSignal = signal;
}

} // namespace

const volatile std::sig_atomic_t& CatchStopSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        // A signal the program inherited as ignored stays ignored.
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
            continue;
        action = {};
        action.sa_handler = NoteSignal;
        sigemptyset(&action.sa_mask);
        // SA_RESETHAND puts the default action back after one delivery, so a second signal ends
        // the program at once; SA_RESTART lets interrupted calls go on.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
    return caughtSignal;
}

void EndByCaughtSignal()
{
    const int signal = caughtSignal;
    if (signal == 0)
        return;
    // With the default action back and the signal unblocked, raise ends the process by that
    // signal, so the parent sees the signal rather than an exit status.
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
}

} // namespace voxtane
