// The main window's decisions (FormCore) over a window without a toolkit, each event
// passed through an edge as both windows pass it: a step that throws is handed to
// StepFailed, and the queued warning is shown once the event is done. Its boxes go through
// the host's FailureReporter.
//
// Input: the random source's bytes (up to the first 0xFF), then steps of two bytes each:
// a click or a change of any control, a tick, a text typed or pasted into a field at a
// place (through the field's Cp932FieldFilter, as both windows pass it), a number shown in
// a field, an activation, a key-down, a run, the random source failing or working, and an
// event that arrives while a warning box is open.
//
// Invariants: nothing escapes the edge; the list after a run holds Count lines that obey
// the settings the controls show (length mode, classes, excluded characters, pattern) or,
// after a give-up, fewer; the reporter's gate: no warning is queued while one waits or a
// box is open, at most one per event, and a queued failure is shown once, in one box,
// once the event is done (none after a box the event showed at once).
#include "Cp932.h"
#include "Cp932FieldFilter.h"
#include "FailureTexts.h"
#include "FakeFormHost.h"
#include "FormCore.h"
#include "FuzzSupport.h"
#include "LineCheck.h"
#include "RandomSourceFailure.h"
#include "StringGenerator.h"
#include "Utf16Text.h"
#include "WindowTexts.h"

#include <cmath>
#include <stdexcept>

using namespace voxtane;

namespace {

// The input's bytes over and over, or a failure from every draw and every seeding while
// `failing` is set, as the system's source fails when the system cannot give random bytes.
class FallibleSource final : public RandomSource {
public:
    explicit FallibleSource(std::string_view script) : bytes_(script) {}
    std::span<const unsigned char> UnusedBytes() override
    {
        if (failing)
            throw RandomSourceFailure(RandomSourceStep::Cipher, 0x1234);
        return bytes_.UnusedBytes();
    }
    void Use(std::size_t count) override { bytes_.Use(count); }
    void Randomize() override
    {
        if (failing)
            throw RandomSourceFailure(RandomSourceStep::Seed, 5);
    }
    bool failing = false;

private:
    LoopingRandomSource bytes_;
};

// Shown values a field can hold, kept small enough that a run stays quick.
constexpr long double ShownValues[] = {-3, -0.0L, 0, 0.4L, 1, 2, 3, 4, 7, 8.7L, 16, 33, 100};

// Texts a field may be given: the defaults, what code page 932 lacks or writes one way, the
// look-alikes, line breaks.
constexpr std::string_view Texts[] = {
    "", "XX-xx-00-HH-hh", "-_@*+/.,<>[]{}`:;\\\"!#$%&'()=~^|", "0Oo1lI", "漢字0X", "\xE2\x82\xAC",
    "\xC2\xA5", "x\x80y", "ｱｲｳ", "0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
    "XX\r\nxx", "\xF0\x9F\x98\x80X", "０Ｏ～－"};

// A text field of the window: its filter and its byte limit, from the window's table.
struct TextField {
    ControlId id;
    int limit;
    Cp932FieldFilter filter;

    explicit TextField(ControlId field) : id(field), limit(Layout(field).maxLength), filter(limit) {}
};

struct Window;
void Step(Window& window, FuzzInput& input, int depth);

struct Window {
    FakeFormHost host;
    FallibleSource random;
    FormCore core{host, random};
    TextField fields[2] = {TextField(ControlId::ExcludedCharsField), TextField(ControlId::PatternField)};
    bool nestedStep = false;  // the next box to open runs the next step inside it

    // The reporter's gate as FailureReporter.h states it, followed from what happens here:
    // a failure is taken only while no box waits or is open and no box shown at once holds
    // the gate; a taken failure waits for the reporter's posted call, which shows it once;
    // a box shown at once from an open gate holds the gate until the posted call. The
    // toolkit may run the posted call after a later event, or inside a box's own loop,
    // where no second box can show: the waiting box must still come afterwards.
    int openBoxes = 0;            // boxes open now, nested ones included
    bool failureWaits = false;    // a taken failure not shown yet
    bool heldByBox = false;       // a box shown at once holds the gate until the posted call
    bool posted = false;          // the reporter's posted call is pending
    bool postedInVain = false;    // it ran inside a box, where nothing could show
    bool runPostedLater = false;  // the toolkit runs a posted call after the next event
    bool runPostedInBox = false;  // the next box's loop runs the pending posted call
    int postedBoxDepth = -1;      // openBoxes when the posted call's box opened
    int events = 0;
    int postedAt = 0;             // the event during which the pending call was posted
    std::size_t queuesExpected = 0;
    std::size_t failureBoxesExpected = 0;

    explicit Window(std::string_view script) : random(script)
    {
        // The starting texts go through the filters too, as both windows set them.
        for (TextField& field : fields)
            Type(field, host.texts.at(field.id), 0, true);
    }

    // What a field keeps of `typed` put in at `place` (a character index into its text;
    // `replace`: in place of all of it), as the field's filter lets it through.
    void Type(TextField& field, std::string_view typed, std::size_t place, bool replace)
    {
        const std::u16string before = Utf8ToUtf16(host.texts.at(field.id));
        const std::u16string inserted = Utf8ToUtf16(typed);
        place = std::min(place, before.size());
        const std::u16string proposed = replace ? inserted : before.substr(0, place) + inserted + before.substr(place);
        const int caret = static_cast<int>(replace ? inserted.size() : place + inserted.size());
        const Cp932FieldEdit edit = field.filter.Fit(proposed, caret);
        host.texts[field.id] = Utf16ToUtf8(edit.text);
    }

    bool GateOpen() const { return openBoxes == 0 && !failureWaits && !heldByBox; }

    void Post()
    {
        FUZZ_REQUIRE(!posted);
        posted = true;
        postedAt = events;
        ++queuesExpected;
    }

    // One event through the edge; the posted call runs once it is done, or after the next
    // event when the toolkit is busy.
    template <typename Step>
    void Event(Step&& step)
    {
        ++events;
        const std::size_t warningsBefore = host.warnings.size();
        try {
            step();
        } catch (...) {
            const bool taken = GateOpen();
            core.StepFailed(std::current_exception());
            if (taken) {
                failureWaits = true;
                ++failureBoxesExpected;
                Post();
            }
        }
        // Every queued call is one the gate allows: none while a box waits, is open or
        // holds the gate.
        FUZZ_REQUIRE(CountQueued() == queuesExpected);
        std::size_t failureWarnings = 0;
        for (std::size_t i = warningsBefore; i < host.warnings.size(); ++i)
            failureWarnings += host.warnings[i].text.starts_with(FailureTexts::WindowStepFailed);
        FUZZ_REQUIRE(failureWarnings <= 1);
        if (openBoxes == 0 && posted && (!runPostedLater || postedAt < events))
            RunPosted();
    }

    // The reporter's posted call, outside any box: the waiting failure's box, once.
    void RunPosted()
    {
        posted = false;
        const std::size_t shownBefore = host.warnings.size();
        postedBoxDepth = openBoxes;
        core.ShowQueuedWarning();
        postedBoxDepth = -1;
        if (failureWaits) {
            FUZZ_REQUIRE(host.warnings.size() > shownBefore);
            FUZZ_REQUIRE(host.warnings[shownBefore].text.starts_with(FailureTexts::WindowStepFailed));
            failureWaits = false;
        } else {
            FUZZ_REQUIRE(host.warnings.size() == shownBefore);
            heldByBox = false;
        }
        FUZZ_REQUIRE(CountQueued() == queuesExpected);
    }

    // What the host's box does while it is open: counts itself, lets a step or the posted
    // call through its loop, and closes.
    void WhileBoxShows(FuzzInput& input)
    {
        const bool shownAtOnce = openBoxes != postedBoxDepth;
        const bool fromOpenGate = GateOpen();
        ++openBoxes;
        if (nestedStep) {
            nestedStep = false;
            Step(*this, input, 1);
        }
        if (runPostedInBox && posted) {
            posted = false;
            const std::size_t shownBefore = host.warnings.size();
            core.ShowQueuedWarning();
            FUZZ_REQUIRE(host.warnings.size() == shownBefore);
            postedInVain = true;
        }
        --openBoxes;
        if (!shownAtOnce)
            return;
        // Once closed, a box shown at once from an open gate holds it until a posted call;
        // the outermost one from a closed gate posts again a call that ran in vain inside it.
        if (fromOpenGate) {
            heldByBox = true;
            Post();
        } else if (openBoxes == 0 && postedInVain) {
            postedInVain = false;
            Post();
        }
    }

    // After the last event: the posted calls still pending run, and every failure taken
    // was shown in one box.
    void Finish()
    {
        for (int i = 0; i < 4 && posted; ++i)
            RunPosted();
        FUZZ_REQUIRE(!posted && !failureWaits && !postedInVain);
        std::size_t failureBoxes = 0;
        for (const auto& warning : host.warnings)
            failureBoxes += warning.text.starts_with(FailureTexts::WindowStepFailed);
        FUZZ_REQUIRE(failureBoxes == failureBoxesExpected);
    }

    std::size_t CountQueued() const
    {
        const std::size_t queued = std::count(host.log.begin(), host.log.end(), "queue warning");
        if (queued != queuesExpected) {
            // Said with the broken invariant: the window's calls, from the last few on.
            FuzzNote() = std::to_string(queued) + " queued, " + std::to_string(queuesExpected)
                         + " allowed; the window's last calls:";
            for (std::size_t i = host.log.size() > 40 ? host.log.size() - 40 : 0; i < host.log.size(); ++i)
                FuzzNote() += (host.log[i].starts_with("read") ? "" : " | ") + host.log[i];
        }
        return queued;
    }

    GenerationSettings ShownSettings() const
    {
        const auto ticked = [&](ControlId id) { return host.checked.at(id); };
        // The filter keeps only what code page 932 holds, within the field's bytes.
        const auto text = [&](ControlId id) {
            const auto cp932 = Utf8ToCp932(host.texts.at(id));
            FUZZ_REQUIRE(cp932 && cp932->size() <= std::size_t(Layout(id).maxLength));
            return *cp932;
        };
        const auto number = [&](ControlId id) {
            const long double shown = std::trunc(host.shown.at(id));
            return static_cast<std::int32_t>(shown);
        };
        GenerationSettings s;
        s.Mode = ticked(ControlId::LengthModeOption) ? GenerationMode::gmLength : GenerationMode::gmPattern;
        s.UseDigits = ticked(ControlId::DigitsOption);
        s.UseUpperCase = ticked(ControlId::UpperCaseOption);
        s.UseLowerCase = ticked(ControlId::LowerCaseOption);
        s.UseSymbols = ticked(ControlId::SymbolsOption);
        s.MoreDigits = ticked(ControlId::MoreDigitsOption);
        s.ExcludedChars = text(ControlId::ExcludedCharsField);
        s.Pattern = text(ControlId::PatternField);
        s.Length = number(ControlId::LengthField);
        s.Count = number(ControlId::CountField);
        return s;
    }

    // A run's list against the settings the controls showed when the event came.
    void CheckRun(const GenerationSettings& settings, const std::u16string& listBefore, std::size_t warningsBefore)
    {
        if (host.list == listBefore)
            return;
        FUZZ_REQUIRE(settings.IsRunnable());
        const std::vector<std::u16string> lines = host.ListLines();
        bool gaveUp = false;
        for (std::size_t i = warningsBefore; i < host.warnings.size(); ++i)
            gaveUp |= host.warnings[i].text == GiveUpWarning;
        FUZZ_REQUIRE(gaveUp ? lines.size() < std::size_t(settings.Count) : lines.size() == std::size_t(settings.Count));
        for (const std::u16string& line : lines) {
            const auto cp932 = Utf8ToCp932(Utf16ToUtf8(line));
            FUZZ_REQUIRE(cp932 && fuzzcheck::LineObeys(*cp932, settings));
        }
    }
};

constexpr ControlId NumericFields[] = {ControlId::LengthField, ControlId::CountField};
constexpr ControlId Ticks[] = {ControlId::DigitsOption, ControlId::MoreDigitsOption, ControlId::SymbolsOption,
                               ControlId::UpperCaseOption, ControlId::LowerCaseOption, ControlId::ClipboardOption};

void Step(Window& window, FuzzInput& input, int depth)
{
    FakeFormHost& host = window.host;
    FormCore& core = window.core;
    const std::uint8_t what = input.Byte();
    const std::uint8_t argument = input.Byte();
    const auto controls = FormControls();
    const ControlId control = controls[argument % controls.size()].id;
    const std::u16string listBefore = host.list;
    const std::size_t warningsBefore = host.warnings.size();
    const GenerationSettings shown = window.ShownSettings();
    switch (what % 12) {
    case 0: window.Event([&] { core.Clicked(control); }); break;
    case 1: window.Event([&] { core.Changed(control); }); break;
    case 2: {
        const ControlId tick = Ticks[argument % std::size(Ticks)];
        host.checked[tick] = !host.checked[tick];
        window.Event([&] { core.Clicked(tick); });
        break;
    }
    case 3: {
        const bool length = argument & 1;
        host.checked[ControlId::LengthModeOption] = length;
        host.checked[ControlId::PatternModeOption] = !length;
        window.Event([&] { core.Clicked(length ? ControlId::LengthModeOption : ControlId::PatternModeOption); });
        break;
    }
    case 4: {
        TextField& field = window.fields[argument & 1];
        const std::string typed = (argument & 2) ? input.Text() : std::string(Texts[(argument >> 3) % std::size(Texts)]);
        window.Type(field, typed, input.Byte(), argument & 4);
        window.Event([&] { core.Changed(field.id); });
        break;
    }
    case 5: {
        const ControlId field = NumericFields[argument & 1];
        host.shown[field] = ShownValues[(argument >> 1) % std::size(ShownValues)];
        window.Event([&] { core.Changed(field); });
        break;
    }
    case 6: window.Event([&] { core.FormActivate(argument & 1); }); break;
    case 7: window.Event([&] { core.FormKeyDown(argument & 1 ? Key::Return : Key::Escape); }); break;
    case 8:
    case 9: window.Event([&] { core.Run(); }); break;
    case 10:
        window.random.failing = argument & 1;
        host.clipboardHeldByAnother = argument & 2;
        break;
    case 11:
        switch (argument % 3) {
        case 0:
            // The next step arrives while a box of this event is open, as a modal box's
            // own loop lets events through.
            window.nestedStep = depth == 0;
            break;
        case 1: window.runPostedLater = !window.runPostedLater; break;
        case 2: window.runPostedInBox = !window.runPostedInBox; break;
        }
        break;
    }
    if (what % 12 == 8 || what % 12 == 9 || what % 12 == 7 || what % 12 == 0)
        window.CheckRun(shown, listBefore, warningsBefore);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    Window window(input.Text());
    window.host.whileWarningShows = [&window, &input] { window.WhileBoxShows(input); };
    window.Event([&] { window.core.ShowStrengthHint(); });
    int steps = 0;
    while (!input.Empty() && ++steps <= 64)
        Step(window, input, 0);
    window.Finish();
    return 0;
}
