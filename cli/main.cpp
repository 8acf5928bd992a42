// voxtane-gen: the window's generator on the command line.
#include "GenProgram.h"
#include "SodiumRandomSource.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <unistd.h>

int main(int argc, char* argv[])
{
    // A closed pipe then shows as EPIPE on a write, and the program ends quietly.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        voxtane::SodiumRandomSource random;
        return voxtane::RunGenProgram({argv + 1, argv + argc}, random, STDOUT_FILENO, STDERR_FILENO);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "voxtane-gen: %s\n", error.what());
        return voxtane::GenExitOutputFailed;
    }
}
