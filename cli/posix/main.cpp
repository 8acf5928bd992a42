// voxtane-gen: the window's generator on the command line.
#include "DrawPathChoice.h"
#include "FdOutput.h"
#include "GenProgram.h"
#include "StopSignals.h"
#include "SystemRandomSource.h"
#include "UserLanguage.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char* argv[])
{
    // A closed pipe then shows as EPIPE on a write, and the program ends quietly.
    std::signal(SIGPIPE, SIG_IGN);
    const voxtane::StopFlag& stop = voxtane::CatchStopSignals();
    // Reads the locale, once: the system's reasons for a failure come in the same language
    // and character set as our sentences around them. An English run keeps the C locale's
    // words, the same on every machine for scripts that read them.
    const voxtane::Language language = voxtane::ThisUserLanguage();
    int status = voxtane::GenExitOutputFailed;
    try {
        voxtane::SystemRandomSource random;
        voxtane::FdOutput out(STDOUT_FILENO);
        voxtane::FdOutput err(STDERR_FILENO);
        // For timing and testing the draw paths on one machine; the window never asks.
        const auto draw = voxtane::ChooseDrawPath(std::getenv(voxtane::DrawPathVariable));
        voxtane::UseDrawPath(draw.path);
        if (!draw.warning.empty())
            err.Write("voxtane-gen: " + draw.warning);
        status = voxtane::RunGenProgram(std::vector<std::string>(argv + 1, argv + argc),
                                        voxtane::CatalogueFor(language), random, out, err, &stop);
    } catch (const voxtane::RandomSourceFailure& failure) {
        // The source could not even be set up.
        voxtane::FdOutput err(STDERR_FILENO);
        status = voxtane::ReportRandomSourceFailure(failure, voxtane::CatalogueFor(language), err);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "voxtane-gen: %s\n", error.what());
    }
    // Whatever the run did, a signal that asked it to stop is how it ends.
    voxtane::EndByCaughtSignal();
    return status;
}
