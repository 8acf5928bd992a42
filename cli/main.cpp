// voxtane-gen: the generator of the window on the command line.
#include "CommandLine.h"
#include "FdOutput.h"
#include "GenRun.h"
#include "SodiumRandomSource.h"
#include "StrengthReport.h"
#include "StringGenerator.h"
#include "Utf8LineSink.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int ExitGaveUp = 1;
constexpr int ExitUsage = 2;
constexpr int ExitOutputFailed = 3;

void PrintError(const std::string& message)
{
    std::fprintf(stderr, "voxtane-gen: %s\n", message.c_str());
}

// Writes a whole text to standard output; help and reports are small.
int PrintText(std::string_view text)
{
    voxtane::FdOutput output(STDOUT_FILENO);
    output.Append(text);
    output.Flush();
    return 0;
}

int Generate(const voxtane::GenCommand& command)
{
    voxtane::SodiumRandomSource random;
    voxtane::FdOutput output(STDOUT_FILENO);
    voxtane::Utf8LineSink sink(output, command.CrLf ? "\r\n" : "\n");
    const voxtane::BatchOutcome outcome =
        voxtane::GenerateLines(command.Settings, command.Count, sink, random);
    // The lines made before a give-up are written before the warning.
    output.Flush();
    if (outcome == voxtane::BatchOutcome::boGaveUp) {
        PrintError(std::string(voxtane::GiveUpWarning));
        return ExitGaveUp;
    }
    return 0;
}

int Run(const voxtane::GenCommand& command)
{
    switch (command.Action) {
    case voxtane::GenAction::ShowHelp:
        return PrintText(voxtane::GenHelpText());
    case voxtane::GenAction::ShowVersion:
        return PrintText("voxtane-gen " VOXTANE_VERSION "\n");
    case voxtane::GenAction::ShowStrength:
        return PrintText(voxtane::StrengthReport(voxtane::MeasureStrength(command.Settings),
                                                 command.Settings.Mode));
    case voxtane::GenAction::Generate:
        break;
    }
    return Generate(command);
}

} // namespace

int main(int argc, char* argv[])
{
    // A closed pipe then shows as EPIPE on a write, and the program ends quietly.
    std::signal(SIGPIPE, SIG_IGN);

    const auto parsed = voxtane::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<voxtane::UsageError>(&parsed)) {
        PrintError(error->Message);
        std::fputs("Try 'voxtane-gen --help' for more information.\n", stderr);
        return ExitUsage;
    }
    try {
        return Run(std::get<voxtane::GenCommand>(parsed));
    } catch (const voxtane::OutputClosed&) {
        return 0;
    } catch (const std::exception& error) {
        PrintError(error.what());
        return ExitOutputFailed;
    }
}
