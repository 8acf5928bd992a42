#include "FormCore.h"

#include "FailureTexts.h"
#include "OutputListBuffer.h"
#include "RunRules.h"
#include "RunSettings.h"
#include "ScrollBack.h"
#include "StrengthHint.h"
#include "StringGenerator.h"
#include "StringStrength.h"
#include "WindowTexts.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace voxtane {
namespace {

// What a run made, before anything on screen changes.
struct RunOutput {
    BatchOutcome outcome;
    OutputListBuffer lines;
};

std::optional<RunOutput> MakeRun(const GenerationSettings& settings, RandomSource& random)
{
    if (!settings.IsRunnable())
        return std::nullopt;
    std::optional<RunOutput> run(std::in_place);
    run->outcome = GenerateRun(settings, run->lines, random);
    return run;
}

} // namespace

EventEffects EffectsOfClick(const ControlLayout& control)
{
    EventEffects effects;
    effects.runs = control.kind == ControlKind::Button;
    effects.appliesMode = control.kind == ControlKind::RadioButton;
    effects.showsStrength = control.changesStrength;
    return effects;
}

EventEffects EffectsOfChange(const ControlLayout& control)
{
    EventEffects effects;
    effects.showsStrength = control.changesStrength;
    return effects;
}

FormCore::FormCore(FormHost& host, RandomSource& random) : host_(host), random_(random) {}

bool FormCore::FormActivate(bool fromOwnWindow)
{
    if (activated_ && !fromOwnWindow)
        return false;
    activated_ = true;
    host_.Failures().Activation(fromOwnWindow, [this] {
        random_.Randomize();
        ApplyMode();
    });
    return true;
}

void FormCore::Clicked(ControlId id)
{
    Apply(EffectsOfClick(Layout(id)));
}

void FormCore::Changed(ControlId id)
{
    Apply(EffectsOfChange(Layout(id)));
}

void FormCore::Apply(EventEffects effects)
{
    if (effects.runs)
        Run();
    if (effects.appliesMode)
        ApplyMode();
    if (effects.showsStrength)
        ShowStrengthHint();
}

void FormCore::ApplyMode()
{
    const bool lengthMode = host_.IsChecked(ControlFeeding(Setting::LengthMode));
    const ServedMode selected = lengthMode ? ServedMode::Length : ServedMode::Pattern;
    for (const ControlLayout& control : FormControls()) {
        if (control.serves == ServedMode::Both)
            continue;
        const bool active = control.serves == selected;
        if (control.kind == ControlKind::LabelPanel)
            host_.SetCaptionTone(control.id, active ? CaptionTone::Normal : CaptionTone::Greyed);
        host_.SetEnabled(control.id, active);
    }
}

void FormCore::FormKeyDown(Key key)
{
    if (key == Key::Return)
        Run();
}

RunControls FormCore::ReadRunControls() const
{
    RunControls controls;
    for (const ControlLayout& control : FormControls()) {
        if (control.feeds == Setting::None)
            continue;
        switch (control.kind) {
        case ControlKind::RadioButton:
        case ControlKind::CheckBox:
            controls.Set(control.feeds, host_.IsChecked(control.id));
            break;
        case ControlKind::TextField:
            controls.Set(control.feeds, host_.Text(control.id));
            break;
        case ControlKind::NumericField:
            // The number as the field shows it (8.7 shows as 9, and a run makes 9 characters).
            controls.Set(control.feeds, host_.ShownValue(control.id));
            break;
        default:
            throw std::logic_error("a control of that kind holds no setting");
        }
    }
    return controls;
}

void FormCore::Run()
{
    std::optional<RunOutput> run;
    bool copy = false;
    try {
        const RunControls controls = ReadRunControls();
        copy = controls.copyToClipboard;
        // A new seed for every run, so that no state of the random source outlives a run.
        random_.Randomize();
        run = MakeRun(SettingsFromControls(controls), random_);
    } catch (...) {
        // Nothing is shown yet, so the list keeps the last run's strings.
        host_.Failures().RunFailed(std::current_exception());
        return;
    }
    if (!run)
        return;

    // Replacing the whole text clears the list and fills it in one pass; the view then
    // stands where appending line by line would have left it.
    const std::u16string listText = run->lines.ListText();
    host_.SetListText(listText);
    if (run->outcome == BatchOutcome::boGaveUp) {
        host_.Failures().ShowNow(GiveUpWarning);
        return;
    }
    bool copied = true;
    if (copy) {
        // Selected as the copy is made, so that copying from the list copies the same again.
        host_.SelectAllOfList();
        copied = host_.CopySensitiveText(ClipboardText(listText), run->lines.ClipboardBytes());
    }
    host_.ScrollListUp(RunScrollBackLines);
    if (!copied)
        host_.Failures().ShowNow(CopyFailedWarning);
}

void FormCore::ShowStrengthHint()
{
    const GenerationSettings settings = SettingsFromControls(ReadRunControls());
    host_.SetStrengthHint(StrengthHintText(MeasureRunStrength(settings), settings.Mode));
}

void FormCore::StepFailed(std::exception_ptr failure) noexcept
{
    host_.Failures().StepFailed(FailureTexts::WindowStepFailed, std::move(failure));
}

void FormCore::ShowQueuedWarning() noexcept
{
    host_.Failures().ShowWaiting();
}

} // namespace voxtane
