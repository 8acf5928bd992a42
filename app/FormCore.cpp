#include "FormCore.h"

#include "OutputListBuffer.h"
#include "RunSettings.h"
#include "ScrollBack.h"
#include "StrengthHint.h"
#include "StringGenerator.h"
#include "StringStrength.h"
#include "WindowTexts.h"

#include <exception>
#include <optional>
#include <string>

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
    run->outcome = GenerateBatch(settings, run->lines, random);
    return run;
}

} // namespace

FormCore::FormCore(FormHost& host, RandomSource& random) : host_(host), random_(random) {}

bool FormCore::FormActivate(bool fromOwnWindow)
{
    if (activated_ && !fromOwnWindow)
        return false;
    activated_ = true;
    random_.Randomize();
    RadioButtonClick();
    return true;
}

void FormCore::RadioButtonClick()
{
    using enum ControlId;
    const bool lengthMode = host_.IsChecked(RadioButton1);
    const SystemColor patternColour = lengthMode ? SystemColor::clBtnShadow : SystemColor::clWindowText;
    const SystemColor lengthColour = lengthMode ? SystemColor::clWindowText : SystemColor::clBtnShadow;
    host_.SetFontColor(Panel4, patternColour);
    host_.SetEnabled(Panel4, !lengthMode);
    host_.SetEnabled(Edit1, !lengthMode);
    host_.SetFontColor(Panel1, lengthColour);
    host_.SetEnabled(Panel1, lengthMode);
    host_.SetEnabled(NValEdit1, lengthMode);
    host_.SetEnabled(GroupBox1, lengthMode);
    for (ControlId option : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox6})
        host_.SetEnabled(option, lengthMode);
}

void FormCore::FormKeyDown(Key key)
{
    if (key == Key::Return)
        Button1Click();
}

RunControls FormCore::ReadRunControls() const
{
    using enum ControlId;
    RunControls controls;
    controls.lengthMode = host_.IsChecked(RadioButton1);
    controls.digits = host_.IsChecked(CheckBox1);
    controls.upperCase = host_.IsChecked(CheckBox2);
    controls.lowerCase = host_.IsChecked(CheckBox3);
    controls.symbols = host_.IsChecked(CheckBox4);
    controls.moreDigits = host_.IsChecked(CheckBox6);
    controls.excludedChars = host_.Text(Edit2);
    // The numbers as the fields show them (8.7 shows as 9, and a run makes 9 characters).
    controls.length = host_.ShownValue(NValEdit1);
    controls.count = host_.ShownValue(NValEdit2);
    controls.pattern = host_.Text(Edit1);
    return controls;
}

void FormCore::Button1Click()
{
    std::optional<RunOutput> run;
    try {
        run = MakeRun(SettingsFromControls(ReadRunControls()), random_);
    } catch (const std::exception& failure) {
        // Nothing is shown yet, so the list keeps the last run's strings.
        host_.ShowWarning(WarningCaption, std::string(RunFailedWarning) + "\n" + failure.what());
        return;
    }
    if (!run)
        return;

    // Replacing the whole text clears the list and fills it in one pass; the view then
    // stands where appending line by line would have left it.
    const std::u16string listText = run->lines.ListText();
    host_.SetListText(listText);
    if (run->outcome == BatchOutcome::boGaveUp) {
        host_.ShowWarning(WarningCaption, GiveUpWarning);
        return;
    }
    bool copied = true;
    if (host_.IsChecked(ControlId::CheckBox7)) {
        // Selected as the copy is made, so that copying from the list copies the same again.
        host_.SelectAllOfList();
        copied = host_.CopySensitiveText(ClipboardText(listText), run->lines.ClipboardBytes());
    }
    host_.ScrollListUp(RunScrollBackLines);
    if (!copied)
        host_.ShowWarning(WarningCaption, CopyFailedWarning);
}

void FormCore::ShowStrengthHint()
{
    const GenerationSettings settings = SettingsFromControls(ReadRunControls());
    host_.SetStrengthHint(StrengthHintText(MeasureStrength(settings), settings.Mode));
}

} // namespace voxtane
