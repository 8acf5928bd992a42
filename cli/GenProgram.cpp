/*
 * Runs one call of voxtane-gen from its arguments to an exit status. RunGenProgram parses the
 * command line and sends a usage error to err with a hint. Otherwise Run prints help, the version
 * or a strength report in one write, or hands the work to Generate, which streams lines through a
 * Utf8LineSink into a BlockOutput on out. Failures of the output or of the random source come up
 * as exceptions, which RunGenProgram turns into messages and the exit statuses of GenProgram.h.
 */
#include "GenProgram.h"

#include "BlockOutput.h"
#include "CommandLine.h"
#include "GenRun.h"
#include "RandomSourceReason.h"
#include "RunRules.h"
#include "StrengthReport.h"
#include "StringGenerator.h"
#include "Utf8LineSink.h"

namespace voxtane {

namespace {

// A message that cannot be written has nowhere else to go; the exit status still tells.
void PrintError(OutputChannel& err, std::string_view message)
{
    // Any failure to write the message is swallowed here, so reporting an error never replaces the
    // status the caller returns.
    try {
        BlockOutput error(err);
        error.Append("voxtane-gen: ");
        error.Append(message);
        error.Append("\n");
        error.Flush();
    } catch (const OutputClosed&) {
    } catch (const OutputFailed&) {
    }
}

// Help and reports are small: one write.
int PrintText(OutputChannel& out, std::string_view text)
{
    BlockOutput output(out);
    output.Append(text);
    output.Flush();
    return GenExitDone;
}

int Generate(const GenCommand& command, const Catalogue& messages, RandomSource& random, OutputChannel& out,
             OutputChannel& err, const StopFlag* stop)
{
    BlockOutput output(out, stop);
    // CrLf picks a CR LF line end, else LF; the sink appends it to each line in the same piece.
    Utf8LineSink sink(output, command.CrLf ? "\r\n" : "\n");
    BatchOutcome outcome = BatchOutcome::boCompleted;
    try {
        outcome = GenerateLines(command.Settings, command.Count, sink, random);
    } catch (const RandomSourceFailure&) {
        // The lines made from good bytes are whole: they go out before the message.
        output.Flush();
        // Rethrown so that RunGenProgram reports the failure and returns GenExitRandomFailed.
        throw;
    }
    // The lines made before a give-up are out before the warning.
    output.Flush();
    switch (outcome) {
    case BatchOutcome::boCompleted:
        break;
    case BatchOutcome::boGaveUp:
        // Both kinds of give-up return GenExitGaveUp; the each-class message is filled in with
        // RetryLimit + 1.
        PrintError(err, messages.Text(MessageId::GaveUp));
        return GenExitGaveUp;
    case BatchOutcome::boRuleUnmet:
        PrintError(err, messages.Format(MessageId::EachClassGaveUp, {std::to_string(RetryLimit + 1)}));
        return GenExitGaveUp;
    }
    return GenExitDone;
}

int Run(const GenCommand& command, const Catalogue& messages, RandomSource& random, OutputChannel& out,
        OutputChannel& err, const StopFlag* stop)
{
    // Help, version and strength print their text and return; only Generate reaches the random
    // source.
    switch (command.Action) {
    case GenAction::ShowHelp:
        return PrintText(out, GenHelpText(messages));
    case GenAction::ShowVersion:
        return PrintText(out, "voxtane-gen " VOXTANE_VERSION "\n");
    case GenAction::ShowStrength:
        return PrintText(out, StrengthReport(MeasureRunStrength(command.Settings), command.Settings.Mode, messages));
    case GenAction::Generate:
        break;
    }
    return Generate(command, messages, random, out, err, stop);
}

} // namespace

int ReportRandomSourceFailure(const RandomSourceFailure& failure, const Catalogue& messages, OutputChannel& err)
{
    PrintError(err, messages.Format(MessageId::RandomSourceFailed, {RandomSourceReason(failure, messages)}));
    return GenExitRandomFailed;
}

int RunGenProgram(const std::vector<std::string>& arguments, const Catalogue& messages, RandomSource& random,
                  OutputChannel& out, OutputChannel& err, const StopFlag* stop)
{
    // Plain UTF-8 strings become whole arguments, none with an unpaired surrogate.
    return RunGenProgram(WholeArguments(arguments), messages, random, out, err, stop);
}

int RunGenProgram(const std::vector<GenArgument>& arguments, const Catalogue& messages, RandomSource& random,
                  OutputChannel& out, OutputChannel& err, const StopFlag* stop)
{
    const auto parsed = ParseCommandLine(arguments, messages);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        // The error line and the usage hint go out as one message, which PrintError ends with a
        // newline.
        PrintError(err, error->Message + "\n" + std::string(messages.Text(MessageId::UsageHint)));
        return GenExitUsage;
    }
    try {
        return Run(std::get<GenCommand>(parsed), messages, random, out, err, stop);
    } catch (const OutputClosed&) {
        // A reader that went away wants nothing more, so the run counts as done.
        return GenExitDone;
    } catch (const OutputStopped&) {
        // The status is the value the stopper stored in the flag; the lines before the stop are
        // already written whole.
        return stop->load();
    } catch (const OutputFailed& failure) {
        // failure.what() is the system's reason, set inside the catalogue's WriteError message.
        PrintError(err, messages.Format(MessageId::WriteError, {failure.what()}));
        return GenExitOutputFailed;
    } catch (const RandomSourceFailure& failure) {
        return ReportRandomSourceFailure(failure, messages, err);
    }
}

} // namespace voxtane
