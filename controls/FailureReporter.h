#pragma once

#include "FailureToolkit.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace voxtane {

// What the user sees when something fails, for both windows and their numeric fields
// alike, in plain C++: the toolkit only queues, shows a box and keeps a last resort
// (FailureToolkit). One box at a time: while a failure box waits or is open, a further
// failure adds none, whoever it comes from (the window or a field, often the same step
// failing again as the box's own loop runs). Each toolkit has one reporter for the whole
// program (Failures() in controls/qt and controls/win32), which the window and its fields
// share.
class FailureReporter {
public:
    explicit FailureReporter(FailureToolkit& toolkit) : toolkit_(toolkit) {}
    FailureReporter(const FailureReporter&) = delete;
    FailureReporter& operator=(const FailureReporter&) = delete;

    // A step threw at the edge of an event: a box with `what` on its first line and the
    // reason below it, shown once the event is done. Nothing when a box waits or is open,
    // or one shown at once is closing.
    void StepFailed(std::string_view what, std::exception_ptr failure) noexcept;
    // The same for a step that failed without throwing: a box with the text alone.
    void Warn(std::string_view text) noexcept;
    // The toolkit's call once the event is done: shows the waiting box, if any.
    void ShowWaiting() noexcept;

    // A box that a step shows at once as part of its own work (a run's warnings), as a
    // modal box the step waits for. It holds the gate while it is open and until the
    // event that showed it is done: a failure inside its loop or in the rest of that event
    // adds no box of its own. A box that was waiting still comes.
    void ShowNow(std::string_view text) noexcept;
    // A run that failed: RunFailed and the reason, at once.
    void RunFailed(std::exception_ptr failure) noexcept;

    // Runs the step of an activation of the window; `fromOwnWindow`: the program's previous
    // active window was another of its own. When the activation is the return from a
    // failure box of this reporter, what the step throws is dropped: the user has just been
    // told why, and a box at every return would never end.
    template <typename Step>
    void Activation(bool fromOwnWindow, Step&& step)
    {
        const bool fromFailureBox = std::exchange(failureBoxClosed_, false) && fromOwnWindow;
        try {
            std::forward<Step>(step)();
        } catch (...) {
            if (!fromFailureBox)
                throw;
        }
    }

    // The window could not be made: the reason on standard error, then in a box (where
    // none can be shown, the toolkit's box fails and the line is all there is). Returns
    // the program's exit status, 1.
    int StartFailed(std::exception_ptr failure) noexcept;

    // The text of a failure box: `what`, then the reason on the next line.
    static std::string Describe(std::string_view what, const std::exception_ptr& failure);
    // A failure's reason in the window's words: the random source's failure by the part
    // that failed and the system's error, any other by its message.
    static std::string Reason(const std::exception_ptr& failure);

private:
    // Closing: a box shown at once has closed, and the event that showed it is not done.
    enum class Gate { Open, Waiting, Showing, Closing };

    void ShowAtOnce(std::string_view text, bool failureBox) noexcept;
    // Posts the call that ran in vain inside a box shown at once; where it cannot be
    // posted, the waiting text goes to the last resort and the gate opens.
    void PostAgain() noexcept;
    // `failureBox`: a box that tells of a failure, whose return the next activation sees.
    void Show(const std::string& text, bool failureBox) noexcept;

    FailureToolkit& toolkit_;
    Gate gate_ = Gate::Open;
    std::string waiting_;
    bool failureBoxClosed_ = false;  // until the next activation
    // The posted call ran inside a box's own loop, where it could show nothing; the box
    // shown at once posts it again once it is closed.
    bool postedCallSpent_ = false;
};

} // namespace voxtane
