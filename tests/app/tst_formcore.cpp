// The main window's decisions over a window without a toolkit: activation, the mode
// switch, Enter, the run, the strength hint, what each control's events do, and the
// warning for a step that fails outside a run. The same cases run on Linux and under Wine.
#include "FakeFormHost.h"
#include "FormCore.h"
#include "StringGenerator.h"
#include "TestRandomSources.h"
#include "Utf16Text.h"
#include "WindowTexts.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

using namespace voxtane;
using enum ControlId;
using Log = std::vector<std::string>;

namespace {

// A window core on a fake host with the chosen source; constructor arguments go to the source, as
// with GiveUpAfterSource below.
template <typename Source = CountingRandomSource>
struct Form {
    template <typename... Args>
    explicit Form(Args&&... args) : source(std::forward<Args>(args)...), core(host, source)
    {
    }

    // Declared before core, which is built from host and source, so both exist by the time core's
    // constructor runs.
    FakeFormHost host;
    Source source;
    FormCore core;
};

// The entries of a log that change something on screen or draw: reads left out.
Log Actions(const Log& log)
{
    // Drops every entry that starts with "read ", so {"read CheckBox1", "list"} gives {"list"};
    // entries a logging source adds, such as "randomize", stay.
    Log actions;
    std::copy_if(log.begin(), log.end(), std::back_inserter(actions),
                 [](const std::string& entry) { return !entry.starts_with("read "); });
    return actions;
}

// The reads a run makes to build its settings: each control that feeds one, in the
// window's order.
const Log SettingsReads = {"read RadioButton1", "read NValEdit1", "read CheckBox1", "read CheckBox6",
                           "read CheckBox4",    "read CheckBox2", "read CheckBox3", "read Edit1",
                           "read Edit2",        "read NValEdit2", "read CheckBox7"};

// Used for the default run's clipboard check, whose text is only letters and digits, one byte each
// in UTF-8.
std::string Utf8(const std::u16string& text)
{
    return Utf16ToUtf8(text);
}

} // namespace

TEST_CASE("activation seeds the generator and applies the mode, when it counts")
{
    struct Case {
        const char* name;
        std::vector<bool> fromOwnWindow;  // one activation each
        int seeded;
    };
    const Case cases[] = {
        {"the first activation counts, whatever it came from", {false}, 1},
        {"coming back from another program does not count", {false, false, false}, 1},
        {"coming back from one of the program's own windows counts", {false, true, true}, 3},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        Form form;
        for (bool fromOwn : c.fromOwnWindow) {
            // A switch the handler did not see is put right by a counted activation.
            form.host.enabled[LengthLabel] = false;
            const bool counted = form.core.FormActivate(fromOwn);
            CHECK(counted == form.host.enabled[LengthLabel]);
        }
        // Seeding happens once per counted activation: one for the first case, three for the last,
        // where each return from an own window counts.
        CHECK(form.source.randomizeCalls == c.seeded);
        // Length mode is the default, so any counted activation greys the pattern label.
        CHECK(form.host.tones[PatternLabel] == CaptionTone::Greyed);
    }
}

TEST_CASE("activation seeds first, then switches the mode")
{
    FakeFormHost host;
    // The source writes to the host's log, so its seeding and the host's reads appear in one
    // sequence.
    LoggingRandomSource source(host.log);
    FormCore core(host, source);
    core.FormActivate(false);
    // Guards the two indexed reads below.
    REQUIRE(host.log.size() > 2);
    CHECK(host.log[0] == "randomize");
    CHECK(host.log[1] == "read RadioButton1");
}

TEST_CASE("the mode switch sets the controls in their order and touches nothing else")
{
    // In the window's order, each label's tone before its enabled state.
    const Log lengthMode = {"read RadioButton1", "ungrey Panel1",    "enable Panel1",    "enable NValEdit1",
                            "enable CheckBox1",  "enable CheckBox6", "enable CheckBox4", "enable CheckBox2",
                            "enable CheckBox3",  "enable GroupBox1", "grey Panel4",      "disable Panel4",
                            "disable Edit1"};
    const Log patternMode = {"read RadioButton1", "grey Panel1",       "disable Panel1",    "disable NValEdit1",
                             "disable CheckBox1", "disable CheckBox6", "disable CheckBox4", "disable CheckBox2",
                             "disable CheckBox3", "disable GroupBox1", "ungrey Panel4",     "enable Panel4",
                             "enable Edit1"};
    for (bool pattern : {true, false}) {
        CAPTURE(pattern);
        Form form;
        // UpperCaseOption is unticked so the check below can show that applying the mode does not
        // tick it back.
        form.host.checked[LengthModeOption] = !pattern;
        form.host.checked[PatternModeOption] = pattern;
        form.host.checked[UpperCaseOption] = false;
        // Snapshots taken after the setup and compared after ApplyMode to show that it changed
        // none of them.
        const auto checked = form.host.checked;
        const auto texts = form.host.texts;
        const auto shown = form.host.shown;
        const auto list = form.host.list;
        form.core.ApplyMode();
        CHECK(form.host.log == (pattern ? patternMode : lengthMode));
        // The ticks, the texts, the numbers and the list stay; the controls that serve
        // both modes are never switched.
        CHECK(form.host.checked == checked);
        CHECK(form.host.texts == texts);
        CHECK(form.host.shown == shown);
        CHECK(form.host.list == list);
        // These controls serve both modes and must stay enabled whichever mode was applied.
        for (ControlId shared :
             {ExcludedCharsLabel, ExcludedCharsField, CountLabel, CountField, ClipboardOption, RunButton, ResultList})
            CHECK(form.host.enabled[shared]);
    }
}

TEST_CASE("Enter runs; no other key does")
{
    struct Case {
        const char* name;
        Key key;
        bool runs;
    };
    const Case cases[] = {
        {"Enter", Key::Return, true},
        {"A, Tab or Space: no key of the vocabulary", Key::None, false},
        {"Escape", Key::Escape, false},
        {"Down", Key::Down, false},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        Form form;
        form.core.FormKeyDown(c.key);
        // A run is detected by its effects: the default count of 10 lines in the list and a
        // clipboard changed from the fake's "held before".
        CHECK((form.host.ListLines().size() == 10) == c.runs);
        CHECK((form.host.clipboardText != u"held before") == c.runs);
    }
}

TEST_CASE("a run takes its steps in order")
{
    FakeFormHost host;
    LoggingRandomSource source(host.log);
    FormCore core(host, source);
    core.Run();
    // Every setting, the clipboard option's included, is read before the first draw, and
    // the source takes a new seed before it: no state of the source outlives a run.
    Log expected = SettingsReads;
    // After the settings reads come the seeding, the drawing, the list, the selection, the copy
    // and the scroll back.
    expected.insert(expected.end(), {"randomize", "draw", "list", "select", "copy", "scroll 1000"});
    CHECK(host.log == expected);
    CHECK(host.warnings.empty());
}

TEST_CASE("the default run: 10 strings of 8 letters and digits, copied with CR LF, the list selected")
{
    Form form;
    form.core.Run();
    const std::vector<std::u16string> lines = form.host.ListLines();
    REQUIRE(lines.size() == 10);
    std::u16string expected;
    for (const std::u16string& line : lines) {
        CHECK(line.size() == 8);
        CHECK(std::all_of(line.begin(), line.end(), [](char16_t c) {
            return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        }));
        // Each line is followed by CR LF on the clipboard, while the list itself ends in a plain
        // newline.
        expected += line + u"\r\n";
    }
    CHECK(form.host.list.ends_with(u"\n"));
    CHECK(form.host.clipboardText == expected);
    // The clipboard's bytes are checked as well as its text.
    CHECK(form.host.clipboardBytes == Utf8(expected));
    CHECK(form.host.selected);
}

TEST_CASE("settings that cannot run leave everything as it was, in both modes")
{
    struct Case {
        const char* name;
        bool pattern;
        long double length;
        long double count;
    };
    const Case cases[] = {
        {"count 0", false, 8, 0},
        {"negative count", false, 8, -3},
        {"length 0", false, 0, 10},
        {"negative length", false, -1, 10},
        {"length 0 stops pattern mode too", true, 0, 10},
        {"count 0 in pattern mode", true, 8, 0},
        {"a count the field shows as 0.4 is cut to 0", false, 8, 0.4L},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        Form form;
        form.host.checked[LengthModeOption] = !c.pattern;
        form.host.checked[PatternModeOption] = c.pattern;
        form.host.shown[LengthField] = c.length;
        form.host.shown[CountField] = c.count;
        form.core.Run();
        // Both ways of starting a run are tried on the same bad settings.
        form.core.FormKeyDown(Key::Return);
        // Only reads may be logged: nothing drawn, listed or copied.
        CHECK(Actions(form.host.log).empty());
        // The fake's starting list and clipboard contents, which a refused run must leave in
        // place.
        CHECK(form.host.list == u"an earlier run\n");
        CHECK(form.host.clipboardText == u"held before");
    }
}

TEST_CASE("a run uses the numbers the fields show")
{
    Form form;
    form.host.shown[LengthField] = 9;
    form.host.shown[CountField] = 3;
    form.core.Run();
    const std::vector<std::u16string> lines = form.host.ListLines();
    CHECK(lines.size() == 3);
    for (const std::u16string& line : lines)
        CHECK(line.size() == 9);
}

TEST_CASE("with the clipboard option off the run neither selects nor copies, and still scrolls back")
{
    Form form;
    // With copying off, the run lists the strings and scrolls back, and nothing more.
    form.host.checked[ClipboardOption] = false;
    form.core.Run();
    CHECK(Actions(form.host.log) == Log{"list", "scroll 1000"});
    CHECK(form.host.ListLines().size() == 10);
    CHECK(form.host.clipboardText == u"held before");
    CHECK(!form.host.selected);
}

TEST_CASE("a copy that fails is reported after the scroll; the list keeps the strings, selected")
{
    Form form;
    form.host.clipboardHeldByAnother = true;
    form.core.Run();
    // The warning comes after the scroll, then the queued call; the strings stay listed and
    // selected.
    CHECK(Actions(form.host.log) == Log{"list", "select", "copy", "scroll 1000", "warn", "queue warning"});
    REQUIRE(form.host.warnings.size() == 1);
    CHECK(form.host.warnings[0].title == "警告");
    CHECK(form.host.warnings[0].text == CopyFailedWarning);
    CHECK(form.host.ListLines().size() == 10);
    CHECK(form.host.selected);
}

TEST_CASE("a run that gives up keeps the lines made before, warns, and neither copies nor scrolls back")
{
    for (int failingLine : {1, 40}) {
        CAPTURE(failingLine);
        // Slot 0 is the digit 0; slot 62 is the hyphen, which the default exclusions hold.
        Form<GiveUpAfterSource> form((failingLine - 1) * 8, 0u, 62u);
        form.host.shown[CountField] = 50;
        form.core.Run();
        // A run that gives up shows no selection, copy or scroll back.
        CHECK(Actions(form.host.log) == Log{"list", "warn", "queue warning"});
        REQUIRE(form.host.warnings.size() == 1);
        CHECK(form.host.warnings[0].title == "警告");
        CHECK(form.host.warnings[0].text == GiveUpWarning);
        CHECK(form.host.ListLines() == std::vector<std::u16string>(failingLine - 1, u"00000000"));
        CHECK(form.host.clipboardText == u"held before");
    }
}

TEST_CASE("a run whose random source fails says why, leaves the list as it was, and the next run works")
{
    Form<FailingRandomSource> form;
    form.core.Run();
    // The box holds the gate until the event is done: the queued call opens it.
    CHECK(Actions(form.host.log) == Log{"warn", "queue warning"});
    REQUIRE(form.host.warnings.size() == 1);
    CHECK(form.host.warnings[0].title == "警告");
    // The message is the fixed Japanese line followed by the source's own reason.
    CHECK(form.host.warnings[0].text == std::string("乱数文字列を作れませんでした。\n") + FailingRandomSource::Reason);
    CHECK(form.host.list == u"an earlier run\n");
    CHECK(form.host.clipboardText == u"held before");

    // With the source working again, the next run fills the list and adds no warning.
    form.source.failing = false;
    form.core.Run();
    CHECK(form.host.ListLines().size() == 10);
    CHECK(form.host.warnings.size() == 1);
}

TEST_CASE("a pattern run copies Japanese text and fills each placeholder")
{
    Form form;
    form.host.checked[LengthModeOption] = false;
    form.host.checked[PatternModeOption] = true;
    form.host.texts[PatternField] = "鍵-0";
    // The pattern is a kanji, a hyphen and a 0, which the run replaces with a digit on each line.
    form.host.shown[CountField] = 3;
    form.core.Run();
    const std::vector<std::u16string> lines = form.host.ListLines();
    REQUIRE(lines.size() == 3);
    for (const std::u16string& line : lines) {
        CHECK(line.starts_with(u"鍵-"));
        REQUIRE(line.size() == 3);
        CHECK((line[2] >= u'0' && line[2] <= u'9'));
    }
    // The clipboard's bytes are code page 932: the kanji takes two.
    CHECK(form.host.clipboardBytes.size() == 3 * (2 + 1 + 1 + 2));
}

TEST_CASE("the strength hint follows the settings")
{
    struct Case {
        const char* name;
        void (*change)(FakeFormHost&);
        const char* hint;
    };
    const Case cases[] = {
        {"the window's defaults", [](FakeFormHost&) {},
         "強度（1 文字列あたり）\n"
         "シャノンエントロピー: 45.232 ビット（1 文字あたり 5.654 ビット）\n"
         "最小エントロピー: 36.188 ビット（1 文字あたり 4.524 ビット）"},
        {"a length of 16", [](FakeFormHost& host) { host.shown[LengthField] = 16; },
         "強度（1 文字列あたり）\n"
         "シャノンエントロピー: 90.464 ビット（1 文字あたり 5.654 ビット）\n"
         "最小エントロピー: 72.377 ビット（1 文字あたり 4.524 ビット）"},
        {"nothing excluded", [](FakeFormHost& host) { host.texts[ExcludedCharsField] = ""; },
         "強度（1 文字列あたり）\n"
         "シャノンエントロピー: 50.337 ビット（1 文字あたり 6.292 ビット）\n"
         "最小エントロピー: 39.540 ビット（1 文字あたり 4.943 ビット）"},
        {"every class switched off: nothing acceptable",
         [](FakeFormHost& host) {
             for (ControlId option : {DigitsOption, UpperCaseOption, LowerCaseOption, SymbolsOption, MoreDigitsOption})
                 host.checked[option] = false;
         },
         "強度（1 文字列あたり）: 0 ビット\n"
         "指定条件では使える文字がないため、文字列を作れません。"},
        {"pattern mode, the default pattern", [](FakeFormHost& host) { host.checked[LengthModeOption] = false; },
         "強度（1 文字列あたり）\n"
         "シャノンエントロピー: 46.125 ビット\n"
         "最小エントロピー: 46.125 ビット"},
        {"a pattern typed",
         [](FakeFormHost& host) {
             host.checked[LengthModeOption] = false;
             host.texts[PatternField] = "ID-00";
         },
         "強度（1 文字列あたり）\n"
         "シャノンエントロピー: 6.644 ビット\n"
         "最小エントロピー: 6.644 ビット"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        Form form;
        // Each case changes one thing on a default host; the hint must be the only action logged.
        c.change(form.host);
        form.core.ShowStrengthHint();
        CHECK(form.host.hint == c.hint);
        CHECK(Actions(form.host.log) == Log{"hint"});
    }
}

TEST_CASE("what a click or a change of each control does: run, apply the mode, show the strength")
{
    // SwitchesMode both applies the mode and shows the strength; ShowsStrength only shows it.
    constexpr EventEffects None{};
    constexpr EventEffects Runs{true, false, false};
    constexpr EventEffects SwitchesMode{false, true, true};
    constexpr EventEffects ShowsStrength{false, false, true};
    struct Case {
        const char* name;
        EventEffects click;
        EventEffects change;
    };
    const Case cases[] = {
        {"Panel5", None, None},
        {"Bevel1", None, None},
        {"Bevel2", None, None},
        {"RadioButton1", SwitchesMode, ShowsStrength},
        {"RadioButton2", SwitchesMode, ShowsStrength},
        {"Panel1", None, None},
        {"NValEdit1", ShowsStrength, ShowsStrength},
        {"CheckBox1", ShowsStrength, ShowsStrength},
        {"CheckBox6", ShowsStrength, ShowsStrength},
        {"CheckBox4", ShowsStrength, ShowsStrength},
        {"CheckBox2", ShowsStrength, ShowsStrength},
        {"CheckBox3", ShowsStrength, ShowsStrength},
        {"GroupBox1", None, None},
        {"Panel4", None, None},
        {"Edit1", ShowsStrength, ShowsStrength},
        {"Panel2", None, None},
        {"Edit2", ShowsStrength, ShowsStrength},
        {"Panel3", None, None},
        {"NValEdit2", None, None},  // the count plays no part in one string
        {"CheckBox7", None, None},
        {"Button1", Runs, None},
        {"Memo1", None, None},
    };
    // Every control of the window has its row here.
    REQUIRE(std::size(cases) == FormControls().size());
    for (const Case& c : cases) {
        for (const bool click : {true, false}) {
            CAPTURE(c.name);
            CAPTURE(click);
            const ControlLayout& control = ControlNamed(c.name);
            const EventEffects expected = click ? c.click : c.change;
            // The effects tables are checked first, then the core is driven to show it behaves as
            // they say.
            CHECK((click ? EffectsOfClick(control) : EffectsOfChange(control)) == expected);

            Form form;
            // Undone by the mode switch, which enables the length label in length mode.
            form.host.enabled[LengthLabel] = false;
            if (click)
                form.core.Clicked(control.id);
            else
                form.core.Changed(control.id);
            const Log actions = Actions(form.host.log);
            const auto did = [&](const char* action) {
                return std::find(actions.begin(), actions.end(), action) != actions.end();
            };
            CHECK(did("list") == expected.runs);
            // In the default length mode "enable Panel1" appears only when the mode is applied.
            CHECK(did("enable Panel1") == expected.appliesMode);
            CHECK(did("hint") == expected.showsStrength);
            // A control with no effect may log reads but nothing else.
            if (expected == None)
                CHECK(actions.empty());
        }
    }
}

TEST_CASE("a step that fails outside a run is shown in a warning box once the event is done, one box at a time")
{
    Form form;
    const auto fail = [&form](const char* reason) {
        form.core.StepFailed(std::make_exception_ptr(std::runtime_error(reason)));
    };
    fail("the hint failed");
    // Nothing is shown inside the event that failed; the host is asked to come back.
    CHECK(form.host.log == Log{"queue warning"});
    fail("the hint failed again");
    // A second failure while one is queued adds no second request.
    CHECK(form.host.log == Log{"queue warning"});

    // The box's own loop lets the same step run and fail again: no second box.
    form.host.whileWarningShows = [&] { fail("the hint failed inside the box"); };
    // The failure raised inside the box is dropped rather than queued behind it.
    form.core.ShowQueuedWarning();
    CHECK(form.host.log == Log{"queue warning", "warn"});
    REQUIRE(form.host.warnings.size() == 1);
    CHECK(form.host.warnings[0].title == "警告");
    // The box shows the first reason queued; later failures before it was shown are not added.
    CHECK(form.host.warnings[0].text == "操作を完了できませんでした。\nthe hint failed");
    form.core.ShowQueuedWarning();
    CHECK(form.host.warnings.size() == 1);

    SUBCASE("once the box is closed, the next failure is shown, whatever it threw")
    {
        form.host.whileWarningShows = nullptr;
        // A thrown value that is not a standard exception is reported as an unknown failure.
        form.core.StepFailed(std::make_exception_ptr(42));
        form.core.ShowQueuedWarning();
        REQUIRE(form.host.warnings.size() == 2);
        CHECK(form.host.warnings[1].text == "操作を完了できませんでした。\nunknown failure");
    }
    SUBCASE("a box that could not be shown goes to the last resort and does not hold back the next failure")
    {
        form.host.whileWarningShows = [] { throw std::runtime_error("no box"); };
        fail("the first");
        form.core.ShowQueuedWarning();
        // When the box itself throws, the message goes to the host's last resort instead.
        CHECK(form.host.lastResort == "操作を完了できませんでした。\nthe first");
        fail("the second");
        // A box that failed does not hold back the next failure, which is queued again.
        CHECK(form.host.log.back() == "queue warning");
    }
}

TEST_CASE("an activation that fails again on the return from its own warning box shows no second box")
{
    FakeFormHost host;
    FailingSeedSource source;
    source.failing = true;
    FormCore core(host, source);
    const auto activate = [&](bool fromOwnWindow) {
        try {
            core.FormActivate(fromOwnWindow);
        } catch (...) {
            core.StepFailed(std::current_exception());
        }
    };
    // The first activation fails and queues its warning.
    activate(false);
    SUBCASE("the return comes while the box is still up, as on Win32")
    {
        host.whileWarningShows = [&] { activate(true); };
        core.ShowQueuedWarning();
        host.whileWarningShows = nullptr;
    }
    SUBCASE("the return comes once the box has gone, as on Qt")
    {
        core.ShowQueuedWarning();
        activate(true);
    }
    // Whichever order the platform uses, the failing return from the warning box adds no second
    // box.
    core.ShowQueuedWarning();
    CHECK(host.warnings.size() == 1);

    // A later activation is the user's own again: its failure is shown.
    activate(true);
    core.ShowQueuedWarning();
    CHECK(host.warnings.size() == 2);
    source.failing = false;
    host.enabled[LengthLabel] = false;
    // With seeding working, a counted activation reapplies the mode and so re-enables the length
    // label.
    activate(true);
    CHECK(host.enabled[LengthLabel]);
}
