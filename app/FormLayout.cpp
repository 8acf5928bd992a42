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

constexpr int NoTabOrder = -1;
constexpr int TextFieldLength = 100;

constexpr std::array<ControlLayout, 22> Controls{{
    // The container of the mode buttons, and its frames of the two mode areas.
    {Panel5, "Panel5", ControlKind::Panel, Form1, {4, 0, 350, 117}, "", FontFace::Window, 0, 0},
    {Bevel1, "Bevel1", Bevel, Panel5, {0, 0, 350, 89}, "", FontFace::Window, NoTabOrder, 0},
    {Bevel2, "Bevel2", Bevel, Panel5, {0, 87, 350, 30}, "", FontFace::Window, NoTabOrder, 1},
    {RadioButton1, "RadioButton1", RadioButton, Panel5, {4, 4, 108, 21}, "桁指定方式", FontFace::Window, 0, 2,
     true, true},
    {RadioButton2, "RadioButton2", RadioButton, Panel5, {3, 90, 109, 21}, "パターン方式", FontFace::Window, 1, 3},
    {Panel1, "Panel1", LabelPanel, Form1, {140, 4, 81, 21}, "桁数指定", FontFace::Label, 9, 3},
    {NValEdit1, "NValEdit1", NumericField, Form1, {224, 4, 37, 21}, "", FontFace::Window, 1, 2},
    {CheckBox1, "CheckBox1", CheckBox, GroupBox1, {8, 16, 65, 21}, "数字", FontFace::Window, 0, 0, true, true},
    {CheckBox6, "CheckBox6", CheckBox, GroupBox1, {76, 16, 133, 21}, "数字比率を高めに", FontFace::Window, 1, 4,
     true, true},
    {CheckBox4, "CheckBox4", CheckBox, GroupBox1, {228, 16, 57, 21}, "記号", FontFace::Window, 2, 3, true, true},
    {CheckBox2, "CheckBox2", CheckBox, GroupBox1, {8, 36, 161, 21}, "アルファベット大文字", FontFace::Window, 3,
     1, true, true},
    {CheckBox3, "CheckBox3", CheckBox, GroupBox1, {176, 36, 161, 21}, "アルファベット小文字", FontFace::Window, 4,
     2, true, true},
    {GroupBox1, "GroupBox1", GroupBox, Form1, {8, 25, 342, 60}, "オプション指定", FontFace::Window, 2, 9},
    // The pattern starts disabled: length mode is selected.
    {Panel4, "Panel4", LabelPanel, Form1, {140, 92, 81, 21}, "パターン指定", FontFace::Label, 12, 11, false},
    {Edit1, "Edit1", TextField, Form1, {224, 92, 125, 21}, DefaultPattern, FontFace::Window, 3, 10, false, false,
     TextFieldLength},
    {Panel2, "Panel2", LabelPanel, Form1, {4, 120, 73, 21}, "除外文字", FontFace::Label, 10, 5},
    {Edit2, "Edit2", TextField, Form1, {80, 120, 273, 21}, DefaultExcludedChars, FontFace::Window, 4, 4, true,
     false, TextFieldLength},
    {Panel3, "Panel3", LabelPanel, Form1, {4, 144, 73, 21}, "回数指定", FontFace::Label, 11, 7},
    {NValEdit2, "NValEdit2", NumericField, Form1, {80, 144, 41, 21}, "", FontFace::Window, 5, 6},
    {CheckBox7, "CheckBox7", CheckBox, Form1, {128, 144, 153, 21}, "クリップボードに保存", FontFace::Window, 6,
     12, true, true},
    // The two characters are set apart by an ideographic space.
    {Button1, "Button1", Button, Form1, {288, 144, 65, 21}, "実\u3000行", FontFace::Label, 7, 1},
    {Memo1, "Memo1", List, Form1, {4, 168, 349, 141}, "", FontFace::Window, 8, 8},
}};

constexpr std::array<NumericFieldLayout, 2> NumericFields{{
    {NValEdit1, 2, 0, true, 8, std::nullopt},
    {NValEdit2, 4, 0, true, 10, false},
}};

constexpr FontLayout WindowFont{"ＭＳ ゴシック", 13};
constexpr FontLayout LabelFont{"ＭＳ Ｐゴシック", 13};

} // namespace

const FontLayout& Font(FontFace face)
{
    return face == FontFace::Label ? LabelFont : WindowFont;
}

std::span<const ControlLayout> FormControls()
{
    return Controls;
}

const ControlLayout& Layout(ControlId id)
{
    const auto found = std::find_if(Controls.begin(), Controls.end(),
                                     [id](const ControlLayout& control) { return control.id == id; });
    if (found == Controls.end())
        throw std::out_of_range("the window itself has no control layout");
    return *found;
}

DesignRect ClientBounds(ControlId id)
{
    DesignRect bounds = Layout(id).bounds;
    for (ControlId parent = Layout(id).parent; parent != Form1; parent = Layout(parent).parent) {
        bounds.left += Layout(parent).bounds.left;
        bounds.top += Layout(parent).bounds.top;
    }
    return bounds;
}

std::vector<ControlId> BottomToTop()
{
    std::array<ControlLayout, Controls.size()> sorted = Controls;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ControlLayout& a, const ControlLayout& b) { return a.zOrder < b.zOrder; });
    std::vector<ControlId> ids;
    for (const ControlLayout& control : sorted)
        ids.push_back(control.id);
    return ids;
}

ControlId FieldNamedBy(ControlId label)
{
    const auto found = std::find_if(Controls.begin(), Controls.end(),
                                    [label](const ControlLayout& control) { return control.id == label; });
    if (found == Controls.end() || found->kind != LabelPanel || std::next(found) == Controls.end())
        throw std::invalid_argument("not a label panel of the window");
    return std::next(found)->id;
}

bool IsTabStop(ControlKind kind)
{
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
    const auto found = std::find_if(NumericFields.begin(), NumericFields.end(),
                                    [id](const NumericFieldLayout& field) { return field.id == id; });
    return found == NumericFields.end() ? nullptr : &*found;
}

} // namespace voxtane
