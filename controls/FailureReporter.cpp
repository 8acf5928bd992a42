#include "FailureReporter.h"

#include "FailureTexts.h"
#include "RandomSourceFailure.h"
#include "SystemErrorText.h"

#include <cinttypes>
#include <cstdio>

namespace voxtane {
namespace {

std::string_view PartThatFailed(RandomSourceStep step)
{
    switch (step) {
    case RandomSourceStep::Seed:
        return FailureTexts::SeedFailed;
    case RandomSourceStep::Cipher:
        return FailureTexts::CipherFailed;
    case RandomSourceStep::ForkWatch:
        break;
    }
    return FailureTexts::ForkWatchFailed;
}

// The system's own code: errno or an NTSTATUS, in the system's words; the cipher's is
// libcrypto's packed error, which only its number names.
std::string SystemError(const RandomSourceFailure& failure)
{
    if (failure.Step() != RandomSourceStep::Cipher)
        return SystemErrorText(failure.SystemCode());
    char code[24];
    std::snprintf(code, sizeof code, "0x%" PRIX64, failure.SystemCode());
    return code;
}

} // namespace

std::string FailureReporter::Reason(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const RandomSourceFailure& error) {
        std::string reason(PartThatFailed(error.Step()));
        // 0: the system gave no code.
        if (error.SystemCode() != 0)
            reason.append("\n").append(FailureTexts::SystemErrorLabel).append(SystemError(error));
        return reason;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return std::string(FailureTexts::UnknownReason);
    }
}

std::string FailureReporter::Describe(std::string_view what, const std::exception_ptr& failure)
{
    return std::string(what) + "\n" + Reason(failure);
}

void FailureReporter::StepFailed(std::string_view what, std::exception_ptr failure) noexcept
{
    if (gate_ != Gate::Open)
        return;
    try {
        Warn(Describe(what, failure));
    } catch (...) {
        toolkit_.LastResort(what);
    }
}

void FailureReporter::Warn(std::string_view text) noexcept
{
    if (gate_ != Gate::Open)
        return;
    try {
        waiting_ = text;
        gate_ = Gate::Waiting;
        toolkit_.ShowWaitingAfterEvent(*this);
    } catch (...) {
        gate_ = Gate::Open;
        toolkit_.LastResort(text);
    }
}

void FailureReporter::ShowWaiting() noexcept
{
    if (gate_ == Gate::Showing) {
        // A modal box's loop runs posted calls too: one box at a time, so this one comes
        // again once the box is closed (ShowAtOnce), or the gate would stay shut for good.
        postedCallSpent_ = true;
        return;
    }
    if (gate_ == Gate::Closing) {
        gate_ = Gate::Open;
        return;
    }
    if (gate_ != Gate::Waiting)
        return;
    gate_ = Gate::Showing;
    // Kept until the box is closed, so that a failure inside the box's own loop adds none.
    Show(waiting_, true);
    waiting_.clear();
    gate_ = Gate::Open;
    // No call was pending while this box was open: one inside it was a stray.
    postedCallSpent_ = false;
}

void FailureReporter::ShowNow(std::string_view text) noexcept
{
    ShowAtOnce(text, false);
}

void FailureReporter::RunFailed(std::exception_ptr failure) noexcept
{
    try {
        ShowAtOnce(Describe(FailureTexts::RunFailed, failure), true);
    } catch (...) {
        toolkit_.LastResort(FailureTexts::RunFailed);
    }
}

void FailureReporter::ShowAtOnce(std::string_view text, bool failureBox) noexcept
{
    const Gate before = std::exchange(gate_, Gate::Showing);
    try {
        Show(std::string(text), failureBox);
    } catch (...) {
        toolkit_.LastResort(text);
    }
    if (before != Gate::Open) {
        // A box that waited still comes; inside another box's loop, that box holds the gate.
        gate_ = before;
        if (before != Gate::Showing && std::exchange(postedCallSpent_, false))
            PostAgain();
        return;
    }
    postedCallSpent_ = false;
    // Closed until the event that showed the box is done: a failure in the rest of it
    // (the field that passed the key on, failing in turn) adds no second box.
    gate_ = Gate::Closing;
    try {
        toolkit_.ShowWaitingAfterEvent(*this);
    } catch (...) {
        gate_ = Gate::Open;
    }
}

void FailureReporter::PostAgain() noexcept
{
    try {
        toolkit_.ShowWaitingAfterEvent(*this);
    } catch (...) {
        if (gate_ == Gate::Waiting)
            toolkit_.LastResort(waiting_);
        waiting_.clear();
        gate_ = Gate::Open;
    }
}

void FailureReporter::Show(const std::string& text, bool failureBox) noexcept
{
    if (failureBox)
        failureBoxClosed_ = true;
    try {
        toolkit_.ShowWarning(FailureTexts::Caption, text);
    } catch (...) {
        toolkit_.LastResort(text);
    }
}

int FailureReporter::StartFailed(std::exception_ptr failure) noexcept
{
    std::string reason;
    try {
        reason = Reason(failure);
        toolkit_.LastResort(std::string(FailureTexts::WindowNotMadeLine) + reason);
    } catch (...) {
        toolkit_.LastResort(FailureTexts::WindowNotMade);
        return 1;
    }
    try {
        toolkit_.ShowWarning(FailureTexts::Caption, std::string(FailureTexts::WindowNotMade) + "\n" + reason);
    } catch (...) {
        // No box where there is no display: the line above is all there is.
    }
    return 1;
}

} // namespace voxtane
