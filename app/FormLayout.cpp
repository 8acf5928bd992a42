/*
 * Holds the main window's control table and numeric-field table as constexpr arrays, with lookups
 * that every other part of the window reads. Each lookup is a linear scan of the table. Lookups
 * that return a reference throw when nothing matches, and those that return a pointer give null
 * instead. Some answers come from where rows sit in the table rather than from any field: the
 * field a label names is the next row, and the mode options cycle in table order. A control's
 * place in its window comes from adding its parents' offsets, one container at a time.
 */
#include "FormLayout.h"

#include "WindowTexts.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>

namespace voxtane {
namespace {

using enum ControlId;
using enum ControlKind;

// Given as maxLength to the pattern and excluded-characters fields. It counts bytes, so a two-byte
// character uses 2 of the 100.
constexpr int TextFieldLength = 100;  // code page 932 bytes

// Whether the strength of one string reads the control's value.
constexpr bool Strength = true;
// These two fill the changesStrength column, so that each row says plainly whether the strength
// hint reads the control.
constexpr bool NoStrength = false;

// Short aliases that keep each row of the table on one or two lines.
constexpr auto Both = ServedMode::Both;
constexpr auto InLengthMode = ServedMode::Length;
constexpr auto InPatternMode = ServedMode::Pattern;
constexpr auto WindowFace = FontFace::Window;
constexpr auto LabelFace = FontFace::Label;

// Dialog ids start above IDOK and IDCANCEL, which the dialog manager sends for Enter and
// Escape. A new row takes the next free id, whatever its place in the table.
constexpr std::array<ControlLayout, 22> Controls{{
    // The container of the mode options, and its frames of the two mode areas.
    {ModeArea, "Panel5", ControlKind::Panel, Setting::None, NoStrength, Both, Window, {4, 0, 350, 117},
     "", WindowFace, 0},
    {LengthModeFrame, "Bevel1", Bevel, Setting::None, NoStrength, Both, ModeArea, {0, 0, 350, 89}, "", WindowFace, 0},
    {PatternModeFrame, "Bevel2", Bevel, Setting::None, NoStrength, Both, ModeArea, {0, 87, 350, 30},
     "", WindowFace, 0},
    {LengthModeOption, "RadioButton1", RadioButton, Setting::LengthMode, Strength, Both, ModeArea, {4, 4, 108, 21},
     "桁指定方式", WindowFace, 100, true, true},
    {PatternModeOption, "RadioButton2", RadioButton, Setting::None, Strength, Both, ModeArea, {3, 90, 109, 21},
     "パターン方式", WindowFace, 101},
    {LengthLabel, "Panel1", LabelPanel, Setting::None, NoStrength, InLengthMode, Window, {140, 4, 81, 21},
     "桁数指定", LabelFace, 102},
    {LengthField, "NValEdit1", NumericField, Setting::Length, Strength, InLengthMode, Window, {224, 4, 37, 21},
     "", WindowFace, 103},
    {DigitsOption, "CheckBox1", CheckBox, Setting::Digits, Strength, InLengthMode, OptionsGroup, {8, 16, 65, 21},
     "数字", WindowFace, 104, true, true},
    {MoreDigitsOption, "CheckBox6", CheckBox, Setting::MoreDigits, Strength, InLengthMode, OptionsGroup,
     {76, 16, 133, 21}, "数字比率を高めに", WindowFace, 105, true, true},
    {SymbolsOption, "CheckBox4", CheckBox, Setting::Symbols, Strength, InLengthMode, OptionsGroup, {228, 16, 57, 21},
     "記号", WindowFace, 106, true, true},
    {UpperCaseOption, "CheckBox2", CheckBox, Setting::UpperCase, Strength, InLengthMode, OptionsGroup,
     {8, 36, 161, 21}, "アルファベット大文字", WindowFace, 107, true, true},
    {LowerCaseOption, "CheckBox3", CheckBox, Setting::LowerCase, Strength, InLengthMode, OptionsGroup,
     {176, 36, 161, 21}, "アルファベット小文字", WindowFace, 108, true, true},
    {OptionsGroup, "GroupBox1", GroupBox, Setting::None, NoStrength, InLengthMode, Window, {8, 25, 342, 60},
     "オプション指定", WindowFace, 109},
    // The pattern starts disabled: length mode is selected.
    {PatternLabel, "Panel4", LabelPanel, Setting::None, NoStrength, InPatternMode, Window, {140, 92, 81, 21},
     "パターン指定", LabelFace, 110, false},
    {PatternField, "Edit1", TextField, Setting::Pattern, Strength, InPatternMode, Window, {224, 92, 125, 21},
     DefaultPattern, WindowFace, 111, false, false, TextFieldLength},
    {ExcludedCharsLabel, "Panel2", LabelPanel, Setting::None, NoStrength, Both, Window, {4, 120, 73, 21},
     "除外文字", LabelFace, 112},
    {ExcludedCharsField, "Edit2", TextField, Setting::ExcludedChars, Strength, Both, Window, {80, 120, 273, 21},
     DefaultExcludedChars, WindowFace, 113, true, false, TextFieldLength},
    {CountLabel, "Panel3", LabelPanel, Setting::None, NoStrength, Both, Window, {4, 144, 73, 21},
     "回数指定", LabelFace, 114},
    // The count plays no part in one string.
    {CountField, "NValEdit2", NumericField, Setting::Count, NoStrength, Both, Window, {80, 144, 41, 21},
     "", WindowFace, 115},
    {ClipboardOption, "CheckBox7", CheckBox, Setting::CopyToClipboard, NoStrength, Both, Window, {128, 144, 153, 21},
     "クリップボードに保存", WindowFace, 116, true, true},
    // The two characters are set apart by an ideographic space.
    {RunButton, "Button1", Button, Setting::None, NoStrength, Both, Window, {288, 144, 65, 21},
     "実\u3000行", LabelFace, 117},
    {ResultList, "Memo1", List, Setting::None, NoStrength, Both, Window, {4, 168, 349, 141}, "", WindowFace, 118},
}};

// Columns are maxDigits, fixDecimal, zeroDisplay, value and putAComma. The length field starts at
// 8 and leaves putAComma unset, so ApplyStoredProperties never sets it. The count starts at 10 and
// sets putAComma to false.
constexpr std::array<NumericFieldLayout, 2> NumericFields{{
    {LengthField, 2, 0, true, 8, std::nullopt},
    {CountField, 4, 0, true, 10, false},
}};

// Face names are UTF-8 full-width text, and both faces are 13 pixels high.
constexpr FontLayout WindowFont{"ＭＳ ゴシック", 13};
constexpr FontLayout LabelFont{"ＭＳ Ｐゴシック", 13};

} // namespace

const FontLayout& Font(FontFace face)
{
    // Any face other than Label gets the window font.
    return face == FontFace::Label ? LabelFont : WindowFont;
}

std::span<const ControlLayout> FormControls()
{
    return Controls;
}

const ControlLayout& Layout(ControlId id)
{
    // Window has no row of its own, so asking for it throws, even though it is the parent of most
    // rows.
    const auto found = std::find_if(Controls.begin(), Controls.end(),
                                     [id](const ControlLayout& control) { return control.id == id; });
    if (found == Controls.end())
        throw std::out_of_range("the window itself has no control layout");
    return *found;
}

const ControlLayout& ControlNamed(std::string_view name)
{
    // The first row with that form name wins; names are unique in the table.
    const auto found = std::find_if(Controls.begin(), Controls.end(),
                                    [name](const ControlLayout& control) { return control.name == name; });
    if (found == Controls.end())
        throw std::out_of_range("the window has no control of that name");
    return *found;
}

const ControlLayout* ControlWithDialogId(int dialogId)
{
    const auto found = std::find_if(Controls.begin(), Controls.end(), [dialogId](const ControlLayout& control) {
        // The frames and the mode area have dialog id 0, so a request for 0 gives null instead of
        // one of them.
        return control.dialogId != 0 && control.dialogId == dialogId;
    });
    return found == Controls.end() ? nullptr : &*found;
}

ControlId ControlFeeding(Setting setting)
{
    const auto found = std::find_if(Controls.begin(), Controls.end(),
                                    [setting](const ControlLayout& control) { return control.feeds == setting; });
    // The search runs before this check, so the None test is needed: many rows feed None, and
    // without it ModeArea, the first of them, would be returned.
    if (setting == Setting::None || found == Controls.end())
        throw std::out_of_range("no control of the window feeds that setting");
    return found->id;
}

ControlId NextModeOption(ControlId from, bool forward)
{
    // Collected in table order, which gives LengthModeOption first and PatternModeOption second.
    std::vector<ControlId> options;
    for (const ControlLayout& control : Controls) {
        if (control.kind == RadioButton)
            options.push_back(control.id);
    }
    const auto at = std::find(options.begin(), options.end(), from);
    if (at == options.end())
        throw std::invalid_argument("not a mode option of the window");
    const auto index = static_cast<std::size_t>(at - options.begin());
    // Going back adds size minus 1 rather than subtracting 1, so the unsigned index never drops
    // below zero. With two options, index 0 going back gives (0 + 1) % 2 = 1.
    return options[(index + (forward ? 1 : options.size() - 1)) % options.size()];
}

DesignRect ClientBounds(ControlId id)
{
    DesignRect bounds = Layout(id).bounds;
    // Adds each container's offset until the window is reached. For example, DigitsOption at {8,
    // 16} inside OptionsGroup at {8, 25} lands at {16, 41}.
    for (ControlId parent = Layout(id).parent; parent != Window; parent = Layout(parent).parent) {
        bounds.left += Layout(parent).bounds.left;
        bounds.top += Layout(parent).bounds.top;
    }
    return bounds;
}

ControlId FieldNamedBy(ControlId label)
{
    const auto found = std::find_if(Controls.begin(), Controls.end(),
                                    [label](const ControlLayout& control) { return control.id == label; });
    // The answer depends on table order: each label panel's row comes right before the field it
    // names, such as LengthLabel before LengthField. A label in the last row would have no field,
    // so that case throws.
    if (found == Controls.end() || found->kind != ControlKind::LabelPanel || std::next(found) == Controls.end())
        throw std::invalid_argument("not a label panel of the window");
    return std::next(found)->id;
}

bool IsTabStop(ControlKind kind)
{
    // Panels, bevels, label panels and group boxes are never tab stops.
    switch (kind) {
    case RadioButton:
    case NumericField:
    case CheckBox:
    case TextField:
    case Button:
    case List:
        return true;
    default:
        return false;
    }
}

std::span<const NumericFieldLayout> NumericFieldLayouts()
{
    return NumericFields;
}

const NumericFieldLayout* StoredProperties(ControlId id)
{
    // Only LengthField and CountField have rows here, so any other id gives null.
    const auto found = std::find_if(NumericFields.begin(), NumericFields.end(),
                                    [id](const NumericFieldLayout& field) { return field.id == id; });
    return found == NumericFields.end() ? nullptr : &*found;
}

} // namespace voxtane
