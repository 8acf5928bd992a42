#include "GenProgram.h"

#include "CommandLine.h"
#include "EachClassStrength.h"
#include "FdOutput.h"
#include "GenRun.h"
#include "StrengthReport.h"
#include "StringGenerator.h"
#include "Utf8LineSink.h"

namespace voxtane {

namespace {

// A message that cannot be written has nowhere else to go; the exit status still tells.
void PrintError(int errFd, std::string_view message)
{
    try {
        FdOutput error(errFd);
        error.Append("voxtane-gen: ");
        error.Append(message);
        error.Append("\n");
        error.Flush();
    } catch (const OutputClosed&) {
    } catch (const OutputFailed&) {
    }
}

// Help and reports are small: one write.
int PrintText(int outFd, std::string_view text)
{
    FdOutput output(outFd);
    output.Append(text);
    output.Flush();
    return GenExitDone;
}

int Generate(const GenCommand& command, RandomSource& random, int outFd, int errFd,
             const volatile std::sig_atomic_t* stopSignal)
{
    FdOutput output(outFd, stopSignal);
    Utf8LineSink sink(output, command.CrLf ? "\r\n" : "\n");
    const BatchOutcome outcome =
        GenerateLines(command.Settings, command.Count, command.EachClass, sink, random);
    // The lines made before a give-up are out before the warning.
    output.Flush();
    switch (outcome) {
    case BatchOutcome::boCompleted:
        break;
    case BatchOutcome::boGaveUp:
        PrintError(errFd, GiveUpWarning);
        return GenExitGaveUp;
    case BatchOutcome::boRuleUnmet:
        PrintError(errFd, "--each-class could not be met: " + std::to_string(RetryLimit + 1) +
                              " strings in a row each missed a class");
        return GenExitGaveUp;
    }
    return GenExitDone;
}

int Run(const GenCommand& command, RandomSource& random, int outFd, int errFd,
        const volatile std::sig_atomic_t* stopSignal)
{
    switch (command.Action) {
    case GenAction::ShowHelp:
        return PrintText(outFd, GenHelpText());
    case GenAction::ShowVersion:
        return PrintText(outFd, "voxtane-gen " VOXTANE_VERSION "\n");
    case GenAction::ShowStrength:
        return PrintText(outFd, StrengthReport(command.EachClass ? MeasureEachClassStrength(command.Settings)
                                                                 : MeasureStrength(command.Settings),
                                               command.Settings.Mode));
    case GenAction::Generate:
        break;
    }
    return Generate(command, random, outFd, errFd, stopSignal);
}

} // namespace

int RunGenProgram(const std::vector<std::string>& arguments, RandomSource& random, int outFd,
                  int errFd, const volatile std::sig_atomic_t* stopSignal)
{
    const auto parsed = ParseCommandLine(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        PrintError(errFd, error->Message + "\nTry 'voxtane-gen --help' for more information.");
        return GenExitUsage;
    }
    try {
        return Run(std::get<GenCommand>(parsed), random, outFd, errFd, stopSignal);
    } catch (const OutputClosed&) {
        return GenExitDone;
    } catch (const OutputStopped&) {
        return 128 + *stopSignal;
    } catch (const OutputFailed& failure) {
        PrintError(errFd, failure.what());
        return GenExitOutputFailed;
    }
}

} // namespace voxtane
