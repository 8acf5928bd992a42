// The failure reporter over a toolkit that only logs: one box at a time, whoever fails;
// the texts of each kind of failure; the rule for the activation that returns from a
// failure box; the last resort; a window that cannot be made. The same cases run on
// Linux and under Wine.
#include "FailureReporter.h"
#include "RandomSourceFailure.h"
#include "SystemErrorText.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace voxtane;
using Log = std::vector<std::string>;

namespace {

// Logs "queue", "box <caption>|<text>" and "last <text>"; the queued call is the test's to
// make, as the toolkit's event loop would once the event is done.
class FakeToolkit final : public FailureToolkit {
public:
    // Posting the call that runs after the current event is only logged as "queue" and never runs,
    // so each test calls ShowWaiting itself where the event loop would; with queueFails set, the
    // throw stands for a queue that cannot be used, which the reporter must survive.
    void ShowWaitingAfterEvent(FailureReporter&) override
    {
        if (queueFails)
            throw std::runtime_error("no queue");
        log.push_back("queue");
    }
    // The box is logged before whileBoxShows runs, so anything reported from inside the box's own
    // loop comes after it in the log; boxFails throws only after that hook, so a failing box has
    // still run its loop.
    void ShowWarning(std::string_view caption, std::string_view text) override
    {
        log.push_back("box " + std::string(caption) + "|" + std::string(text));
        if (whileBoxShows)
            whileBoxShows();
        if (boxFails)
            throw std::runtime_error("no box");
    }
    // Only logs; this is where the reporter's text must end up when neither a box nor a queue can
    // be used.
    void LastResort(std::string_view text) noexcept override { log.push_back("last " + std::string(text)); }

    Log log;
    // Code run as if from inside a box's modal loop, to test reports and posted calls that arrive
    // while a box is still up.
    std::function<void()> whileBoxShows;
    bool queueFails = false;
    bool boxFails = false;
};

// Wraps a message as a caught failure would arrive at the reporter.
std::exception_ptr Failure(const char* what)
{
    return std::make_exception_ptr(std::runtime_error(what));
}

// The step texts given to StepFailed; a box shows the step text, a newline, then the reason.
const std::string WindowStep = "操作を完了できませんでした。";
const std::string FieldStep = "数値欄の操作を完了できませんでした。";

} // namespace

TEST_CASE("one failure box at a time, whether the window or a field failed")
{
    FakeToolkit toolkit;
    FailureReporter reporter(toolkit);

    // The window and a field fail in one event: the first is queued, the second adds none.
    reporter.StepFailed(WindowStep, Failure("the hint failed"));
    reporter.StepFailed(FieldStep, Failure("no memory left"));
    CHECK(toolkit.log == Log{"queue"});

    // The box's own loop lets a field fail again: no second box.
    toolkit.whileBoxShows = [&] { reporter.StepFailed(FieldStep, Failure("again")); };
    // Playing the posted call shows the window's box; the field failure raised from inside that
    // box is swallowed, and a second ShowWaiting finds nothing waiting, so the log stays at two
    // entries.
    reporter.ShowWaiting();
    toolkit.whileBoxShows = nullptr;
    CHECK(toolkit.log == Log{"queue", "box 警告|操作を完了できませんでした。\nthe hint failed"});
    reporter.ShowWaiting();
    CHECK(toolkit.log.size() == 2);

    // Closed, the gate lets the next failure through.
    reporter.StepFailed(FieldStep, Failure("no memory left"));
    reporter.ShowWaiting();
    CHECK(toolkit.log.back() == "box 警告|数値欄の操作を完了できませんでした。\nno memory left");
}

TEST_CASE("a box shown at once holds the gate until its event is done")
{
    FakeToolkit toolkit;
    FailureReporter reporter(toolkit);

    SUBCASE("a failure later in the same event adds no box")
    {
        // RunFailed shows its box at once, and the single "queue" follows it; the StepFailed in
        // the same event adds neither a box nor a second queue entry.
        reporter.RunFailed(Failure("no seed"));
        reporter.StepFailed(FieldStep, Failure("no memory left"));
        CHECK(toolkit.log == Log{"box 警告|乱数文字列を作れませんでした。\nno seed", "queue"});
        // The event is done: the next failure is the user's to see.
        reporter.ShowWaiting();
        // After the posted call has run, the gate is open and a failure queues as usual.
        reporter.StepFailed(FieldStep, Failure("no memory left"));
        CHECK(toolkit.log.back() == "queue");
        reporter.ShowWaiting();
        CHECK(toolkit.log.back() == "box 警告|数値欄の操作を完了できませんでした。\nno memory left");
    }
    SUBCASE("a box that was waiting still comes, after the one shown at once")
    {
        reporter.StepFailed(FieldStep, Failure("first"));
        // The waiting failure already posted the call, so showing at once adds no second "queue",
        // and the waiting box still comes when the posted call runs.
        reporter.ShowNow("指定条件で発生できる乱数文字列が無い可能性が有るため処理を中断します。");
        reporter.ShowWaiting();
        CHECK(toolkit.log == Log{"queue", "box 警告|指定条件で発生できる乱数文字列が無い可能性が有るため処理を中断します。",
                                 "box 警告|数値欄の操作を完了できませんでした。\nfirst"});
    }
    SUBCASE("a queue that cannot be used leaves the gate open")
    {
        toolkit.queueFails = true;
        // The failing queue is swallowed by ShowNow; the gate does not stay shut, so the next
        // failure posts normally.
        reporter.ShowNow("a warning");
        toolkit.queueFails = false;
        reporter.StepFailed(FieldStep, Failure("next"));
        CHECK(toolkit.log.back() == "queue");
    }
}

TEST_CASE("a posted call that a box's own loop runs comes again once that box is closed")
{
    // The toolkit runs the posted call late, inside the loop of a box a later event shows
    // at once: nothing can show there, and the gate must not stay shut.
    FakeToolkit toolkit;
    FailureReporter reporter(toolkit);
    const std::string giveUp = "box 警告|指定条件で発生できる乱数文字列が無い可能性が有るため処理を中断します。";
    // Every box now plays the posted call from inside its loop, where no box may show.
    toolkit.whileBoxShows = [&] { reporter.ShowWaiting(); };

    SUBCASE("a failure that waits is shown after the box")
    {
        reporter.StepFailed(WindowStep, Failure("no seed"));
        reporter.ShowNow("指定条件で発生できる乱数文字列が無い可能性が有るため処理を中断します。");
        // The call played inside the give-up box shows nothing and posts itself again, giving the
        // second "queue".
        CHECK(toolkit.log == Log{"queue", giveUp, "queue"});
        toolkit.whileBoxShows = nullptr;
        reporter.ShowWaiting();
        CHECK(toolkit.log.back() == "box 警告|操作を完了できませんでした。\nno seed");
    }
    SUBCASE("a gate held by an earlier box opens after the box")
    {
        reporter.RunFailed(Failure("no seed"));
        reporter.ShowNow("指定条件で発生できる乱数文字列が無い可能性が有るため処理を中断します。");
        // Here the gate is held by RunFailed's box; the call played inside the give-up box again
        // reposts rather than opening the gate from there.
        CHECK(toolkit.log.back() == "queue");
        toolkit.whileBoxShows = nullptr;
        reporter.ShowWaiting();
        // Once the reposted call runs outside any box, the gate is open and a new failure gets its
        // own box.
        reporter.StepFailed(WindowStep, Failure("no memory left"));
        reporter.ShowWaiting();
        CHECK(toolkit.log.back() == "box 警告|操作を完了できませんでした。\nno memory left");
    }
    SUBCASE("a stray call inside a failure box posts nothing afterwards")
    {
        reporter.StepFailed(WindowStep, Failure("no seed"));
        // The stray ShowWaiting run inside the window's box posts nothing; the only other "queue"
        // comes from the next failure, and ShowNow adds none while that call is pending.
        reporter.ShowWaiting();
        toolkit.whileBoxShows = nullptr;
        reporter.StepFailed(WindowStep, Failure("again"));
        reporter.ShowNow("指定条件で発生できる乱数文字列が無い可能性が有るため処理を中断します。");
        CHECK(std::count(toolkit.log.begin(), toolkit.log.end(), "queue") == 2);
    }
}

TEST_CASE("what a failure box says, for each kind of failure")
{
    struct Case {
        const char* name;
        std::exception_ptr failure;
        std::string reason;
    };
    // Each case pairs a failure with the reason text Reason must give: a what() message as it is,
    // a thrown non-exception as "unknown failure", and a RandomSourceFailure as its step's text,
    // plus a system error line when its code is not zero.
    const Case cases[] = {
        {"a failure's own message", Failure("no memory left"), "no memory left"},
        {"a failure without a message", std::make_exception_ptr(42), "unknown failure"},
        {"the system gave no seed, with its error",
         std::make_exception_ptr(RandomSourceFailure(RandomSourceStep::Seed, 38)),
         "システムから乱数の種を得られませんでした。\nシステムのエラー: " + SystemErrorText(38)},
        {"the cipher failed, with libcrypto's packed code",
         std::make_exception_ptr(RandomSourceFailure(RandomSourceStep::Cipher, 0x1C8000ABu)),
         "暗号ライブラリで乱数を作れませんでした。\nシステムのエラー: 0x1C8000AB"},
        {"the fork watch could not be set up, and the system gave no code",
         std::make_exception_ptr(RandomSourceFailure(RandomSourceStep::ForkWatch, 0)),
         "プロセスの複製を見張る準備ができませんでした。"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        CHECK(FailureReporter::Reason(c.failure) == c.reason);
        // An engineer's summary never reaches the box.
        CHECK(FailureReporter::Reason(c.failure).find("random source failed") == std::string::npos);

        FakeToolkit toolkit;
        FailureReporter reporter(toolkit);
        // A failed run shows at once, prefixing the run's own text to the same reason.
        reporter.RunFailed(c.failure);
        CHECK(toolkit.log.front() == "box 警告|乱数文字列を作れませんでした。\n" + c.reason);
    }
}

TEST_CASE("an activation that returns from a failure box does not report its failure again")
{
    FakeToolkit toolkit;
    FailureReporter reporter(toolkit);
    // One activation whose body fails, reported as a window step when Activation lets the
    // exception out; the first argument true, unlike false in the next test, is an activation from
    // the program's own window.
    const auto failingActivation = [&] {
        try {
            reporter.Activation(true, [] { throw std::runtime_error("no seed"); });
        } catch (...) {
            reporter.StepFailed(WindowStep, std::current_exception());
        }
    };
    // No box has been shown yet, so this first failure is reported and queued.
    failingActivation();
    // A field's box, or the window's: the return from either is the return from a failure box.
    SUBCASE("the return comes while the box is still up, as on Win32")
    {
        toolkit.whileBoxShows = failingActivation;
        // The activation that returns from the box, while the box is still up, is swallowed by
        // Activation and reports nothing.
        reporter.ShowWaiting();
        toolkit.whileBoxShows = nullptr;
    }
    SUBCASE("the return comes once the box has gone, as on Qt")
    {
        reporter.ShowWaiting();
        // Arriving after the box has closed, the returning activation is likewise swallowed.
        failingActivation();
    }
    reporter.ShowWaiting();
    // Both ways the log ends with the one queued box.
    CHECK(toolkit.log == Log{"queue", "box 警告|操作を完了できませんでした。\nno seed"});

    // The next activation is the user's own again.
    failingActivation();
    CHECK(toolkit.log.back() == "queue");
}

TEST_CASE("an activation from another program's window after a failure box reports its failure")
{
    FakeToolkit toolkit;
    FailureReporter reporter(toolkit);
    reporter.StepFailed(FieldStep, Failure("no memory left"));
    reporter.ShowWaiting();
    // With false, the returning activation is not the box's and its exception passes through.
    CHECK_THROWS_AS(reporter.Activation(false, [] { throw std::runtime_error("no seed"); }), std::runtime_error);
}

TEST_CASE("the return from a box that tells of no failure reports the activation's failure")
{
    FakeToolkit toolkit;
    FailureReporter reporter(toolkit);
    reporter.ShowNow("指定条件で発生できる乱数文字列が無い可能性が有るため処理を中断します。");
    reporter.ShowWaiting();
    // A ShowNow box tells of no failure, so the return from it is not swallowed.
    CHECK_THROWS_AS(reporter.Activation(true, [] { throw std::runtime_error("no seed"); }), std::runtime_error);
}

TEST_CASE("where no box can be shown or queued, the last resort says it and the gate opens")
{
    FakeToolkit toolkit;
    FailureReporter reporter(toolkit);

    toolkit.boxFails = true;
    reporter.StepFailed(WindowStep, Failure("first"));
    // The box throws, so ShowWaiting hands the same step-and-reason text to the last resort and
    // opens the gate.
    reporter.ShowWaiting();
    CHECK(toolkit.log.back() == "last 操作を完了できませんでした。\nfirst");

    toolkit.boxFails = false;
    toolkit.queueFails = true;
    // The queue cannot be used, so StepFailed goes to the last resort at once.
    reporter.StepFailed(FieldStep, Failure("second"));
    CHECK(toolkit.log.back() == "last 数値欄の操作を完了できませんでした。\nsecond");

    toolkit.queueFails = false;
    reporter.StepFailed(FieldStep, Failure("third"));
    // Both fallbacks left the gate open: a working queue takes the third failure.
    CHECK(toolkit.log.back() == "queue");
}

TEST_CASE("a window that cannot be made: the reason on standard error, then in a box, and status 1")
{
    FakeToolkit toolkit;
    FailureReporter reporter(toolkit);
    const auto failure = std::make_exception_ptr(RandomSourceFailure(RandomSourceStep::ForkWatch, 0));

    SUBCASE("with a box")
    {
        // StartFailed returns exit status 1 after writing a one-line English report through the
        // last resort and then trying a box with the reason.
        CHECK(reporter.StartFailed(failure) == 1);
        CHECK(toolkit.log == Log{"last voxtane: the window could not be created: プロセスの複製を見張る準備ができませんでした。",
                                 "box 警告|ウィンドウを作れませんでした。\nプロセスの複製を見張る準備ができませんでした。"});
    }
    SUBCASE("where no box can be shown, the line is all there is")
    {
        toolkit.boxFails = true;
        // The box is still attempted, and logged by the fake before it throws, but no second
        // last-resort line follows.
        CHECK(reporter.StartFailed(Failure("Edit1: CreateWindowExW failed")) == 1);
        CHECK(toolkit.log == Log{"last voxtane: the window could not be created: Edit1: CreateWindowExW failed",
                                 "box 警告|ウィンドウを作れませんでした。\nEdit1: CreateWindowExW failed"});
    }
}
