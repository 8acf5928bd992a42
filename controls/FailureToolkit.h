#pragma once

#include <string_view>

namespace voxtane {

class FailureReporter;

// The three things a toolkit does for the FailureReporter. Texts are UTF-8.
class FailureToolkit {
public:
    virtual ~FailureToolkit() = default;

    // Calls reporter.ShowWaiting() once the event under way is done (a posted message, a
    // queued call, a zero-length timer): a modal box runs a message loop of its own, which
    // must not start in the middle of another event's handling.
    virtual void ShowWaitingAfterEvent(FailureReporter& reporter) = 0;
    // A modal box with the warning icon, the caption and one button "OK", owned by the
    // program's active window if it has one; returns when the box is closed.
    virtual void ShowWarning(std::string_view caption, std::string_view text) = 0;
    // Where no box can be shown: the text on standard error, and a beep.
    virtual void LastResort(std::string_view text) noexcept = 0;
};

} // namespace voxtane
