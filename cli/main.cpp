// voxtane-gen: the window's generator on the command line.
#include "GenProgram.h"
#include "SystemRandomSource.h"
#include "StopSignals.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <unistd.h>

int main(int argc, char* argv[])
{
    // A closed pipe then shows as EPIPE on a write, and the program ends quietly.
    std::signal(SIGPIPE, SIG_IGN);
    const volatile std::sig_atomic_t& stopSignal = voxtane::CatchStopSignals();
    int status = voxtane::GenExitOutputFailed;
    try {
        voxtane::SystemRandomSource random;
        status = voxtane::RunGenProgram({argv + 1, argv + argc}, random, STDOUT_FILENO, STDERR_FILENO,
                                        &stopSignal);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "voxtane-gen: %s\n", error.what());
    }
    // Whatever the run did, a signal that asked it to stop is how it ends.
    voxtane::EndByCaughtSignal();
    return status;
}
