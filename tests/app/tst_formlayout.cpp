// The window's layout table holds together and says what the window's design says: one
// order for creation and Tab that agrees with each control's tab order, labels before
// their fields, stacking, places, captions, dialog ids, and what each control feeds.
#include "Form1Design.h"
#include "FormLayout.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

using namespace voxtane;
using enum ControlId;

namespace {

std::vector<ControlId> Children(ControlId parent)
{
    std::vector<ControlId> children;
    for (const ControlLayout& control : FormControls()) {
        if (control.parent == parent)
            children.push_back(control.id);
    }
    return children;
}

// The controls Tab reaches, walking each container's controls by their tab order.
void WalkTabOrder(ControlId parent, std::vector<ControlId>& order)
{
    std::vector<ControlId> children;
    for (ControlId child : Children(parent)) {
        if (Layout(child).tabOrder >= 0)
            children.push_back(child);
    }
    std::sort(children.begin(), children.end(),
              [](ControlId a, ControlId b) { return Layout(a).tabOrder < Layout(b).tabOrder; });
    for (ControlId child : children) {
        if (IsTabStop(Layout(child).kind))
            order.push_back(child);
        WalkTabOrder(child, order);
    }
}

} // namespace

TEST_CASE("the table's order is the order Tab follows by the controls' tab orders")
{
    std::vector<ControlId> byTabOrder;
    WalkTabOrder(Window, byTabOrder);
    std::vector<ControlId> byTable;
    for (const ControlLayout& control : FormControls()) {
        if (IsTabStop(control.kind))
            byTable.push_back(control.id);
    }
    CHECK(byTable == byTabOrder);
    CHECK(byTable
          == std::vector<ControlId>{LengthModeOption, PatternModeOption, LengthField, DigitsOption, MoreDigitsOption,
                                    SymbolsOption, UpperCaseOption, LowerCaseOption, PatternField, ExcludedCharsField,
                                    CountField, ClipboardOption, RunButton, ResultList});
}

TEST_CASE("each label panel comes right before the field it names")
{
    const std::map<ControlId, ControlId> named = {
        {LengthLabel, LengthField},
        {ExcludedCharsLabel, ExcludedCharsField},
        {CountLabel, CountField},
        {PatternLabel, PatternField}};
    for (const ControlLayout& control : FormControls()) {
        if (control.kind != ControlKind::LabelPanel)
            continue;
        CAPTURE(control.name);
        REQUIRE(named.contains(control.id));
        CHECK(FieldNamedBy(control.id) == named.at(control.id));
        // A greyed label goes with a disabled field.
        CHECK(Layout(FieldNamedBy(control.id)).enabled == control.enabled);
    }
    CHECK_THROWS(FieldNamedBy(PatternField));
}

TEST_CASE("every control is listed once, and its container stacks its controls one above the other")
{
    std::set<ControlId> seen;
    for (const ControlLayout& control : FormControls()) {
        CAPTURE(control.name);
        CHECK(seen.insert(control.id).second);
    }
    CHECK(seen.size() == static_cast<std::size_t>(ResultList));  // every id but the window's
    for (ControlId parent : {Window, ModeArea, OptionsGroup}) {
        std::vector<int> ranks;
        for (ControlId child : Children(parent))
            ranks.push_back(Layout(child).zOrder);
        std::sort(ranks.begin(), ranks.end());
        for (std::size_t i = 0; i < ranks.size(); ++i)
            CHECK(ranks[i] == static_cast<int>(i));
    }
    // The container and its frames lie under every control they share a place with.
    CHECK(Layout(ModeArea).zOrder == 0);
    CHECK(Layout(LengthModeFrame).zOrder < Layout(LengthModeOption).zOrder);
    CHECK(Layout(PatternModeFrame).zOrder < Layout(PatternModeOption).zOrder);

    const std::vector<ControlId> stacking = BottomToTop();
    const auto below = [&](ControlId lower, ControlId upper) {
        return std::find(stacking.begin(), stacking.end(), lower) < std::find(stacking.begin(), stacking.end(), upper);
    };
    CHECK(stacking.size() == FormControls().size());
    for (ControlId sharer : {LengthLabel, LengthField, OptionsGroup, PatternLabel, PatternField})
        CHECK(below(ModeArea, sharer));
    CHECK(below(LengthModeFrame, PatternModeFrame));
    CHECK(below(PatternModeFrame, LengthModeOption));
}

TEST_CASE("only the numeric fields have stored properties of their own")
{
    for (const ControlLayout& control : FormControls()) {
        CAPTURE(control.name);
        const NumericFieldLayout* stored = StoredProperties(control.id);
        CHECK((stored != nullptr) == (control.kind == ControlKind::NumericField));
        if (stored)
            CHECK(stored->id == control.id);
    }
}

TEST_CASE("every control lies inside its container and the window")
{
    for (const ControlLayout& control : FormControls()) {
        CAPTURE(control.name);
        const DesignRect bounds = control.bounds;
        CHECK(bounds.left >= 0);
        CHECK(bounds.top >= 0);
        if (control.parent != Window) {
            CHECK(bounds.Right() <= Layout(control.parent).bounds.width);
            CHECK(bounds.Bottom() <= Layout(control.parent).bounds.height);
        }
        const DesignRect client = ClientBounds(control.id);
        CHECK(client.Right() <= Form1Layout.clientWidth);
        CHECK(client.Bottom() <= Form1Layout.clientHeight);
    }
}

TEST_CASE("a control's place in the window goes through its containers")
{
    CHECK(ClientBounds(PatternModeOption) == DesignRect{7, 90, 109, 21});
    CHECK(ClientBounds(LowerCaseOption) == DesignRect{184, 61, 161, 21});
    CHECK(ClientBounds(ResultList) == DesignRect{4, 168, 349, 141});
}

TEST_CASE("the table gives every control as the window's design has it")
{
    for (const form1_design::DesignedControl& designed : form1_design::Controls) {
        CAPTURE(designed.name);
        const ControlLayout& control = ControlNamed(designed.name);
        CHECK((control.parent == Window ? Form1Layout.name : Layout(control.parent).name) == designed.parent);
        CHECK(control.bounds == DesignRect{designed.left, designed.top, designed.width, designed.height});
        // A numeric field's number is its stored value, given with its other settings.
        if (control.kind != ControlKind::NumericField)
            CHECK(control.caption == designed.caption);
        CHECK(control.tabOrder == designed.tabOrder);
        CHECK(control.enabled == designed.enabled);
        CHECK((control.font == FontFace::Label) == designed.labelFont);
    }
    CHECK(form1_design::Controls.size() == FormControls().size());
}

TEST_CASE("dialog ids: one for each control with a window of its own, fixed and unique")
{
    std::set<int> ids;
    for (const ControlLayout& control : FormControls()) {
        CAPTURE(control.name);
        const bool ownWindow = control.kind != ControlKind::Panel && control.kind != ControlKind::Bevel;
        CHECK((control.dialogId != 0) == ownWindow);
        if (!ownWindow)
            continue;
        // Above IDOK and IDCANCEL, which the dialog manager sends for Enter and Escape.
        CHECK(control.dialogId >= 100);
        CHECK(ids.insert(control.dialogId).second);
        CHECK(ControlWithDialogId(control.dialogId) == &control);
    }
    // The ids that the end-to-end test of the Win32 window reads controls by.
    CHECK(ControlNamed("Panel1").dialogId == 102);
    CHECK(ControlNamed("GroupBox1").dialogId == 109);
    CHECK(ControlNamed("Memo1").dialogId == 118);
    CHECK(ControlWithDialogId(0) == nullptr);
    CHECK(ControlWithDialogId(99) == nullptr);
}

TEST_CASE("each setting of a run is fed by one control, of a kind that holds its type")
{
    std::map<Setting, int> feeders;
    for (const ControlLayout& control : FormControls()) {
        if (control.feeds == Setting::None)
            continue;
        CAPTURE(control.name);
        ++feeders[control.feeds];
        CHECK(ControlFeeding(control.feeds) == control.id);
        // Only what a run reads feeds a setting.
        CHECK((control.role == ControlRole::ModeOption || control.role == ControlRole::StrengthInput
               || control.role == ControlRole::RunInput));
    }
    for (const auto& [setting, count] : feeders)
        CHECK(count == 1);
    CHECK(feeders.size() == static_cast<std::size_t>(Setting::CopyToClipboard));
    CHECK_THROWS(ControlFeeding(Setting::None));
}

TEST_CASE("the arrow keys go round the mode options in the table's order")
{
    CHECK(NextModeOption(LengthModeOption, true) == PatternModeOption);
    CHECK(NextModeOption(PatternModeOption, true) == LengthModeOption);
    CHECK(NextModeOption(LengthModeOption, false) == PatternModeOption);
    CHECK(NextModeOption(PatternModeOption, false) == LengthModeOption);
    CHECK_THROWS(NextModeOption(DigitsOption, true));
}
