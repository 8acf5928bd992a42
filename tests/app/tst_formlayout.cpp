// The window's layout table holds together and says what the window's design says: one
// order for creation, Tab and stacking that agrees with the design's tab orders, labels
// before their fields, places, captions, dialog ids, and what each control feeds.
#include "DesignedTabStops.h"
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

bool SharePlace(ControlId a, ControlId b)
{
    const DesignRect x = ClientBounds(a);
    const DesignRect y = ClientBounds(b);
    return x.left < y.Right() && y.left < x.Right() && x.top < y.Bottom() && y.top < x.Bottom();
}

std::size_t Place(ControlId id)
{
    const auto controls = FormControls();
    return static_cast<std::size_t>(
        std::find_if(controls.begin(), controls.end(), [id](const ControlLayout& c) { return c.id == id; })
        - controls.begin());
}

} // namespace

TEST_CASE("the table's order is the order Tab follows by the design's tab orders")
{
    std::vector<std::string_view> byTable;
    for (const ControlLayout& control : FormControls()) {
        if (IsTabStop(control.kind))
            byTable.push_back(control.name);
    }
    REQUIRE_FALSE(byTable.empty());
    CHECK(byTable == DesignedTabStops(false, true));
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

TEST_CASE("every control is listed once, and one that holds or frames others lies under them")
{
    std::set<ControlId> seen;
    for (const ControlLayout& control : FormControls()) {
        CAPTURE(control.name);
        CHECK(seen.insert(control.id).second);
    }
    CHECK(seen.size() == static_cast<std::size_t>(ResultList));  // every id but the window's

    // Qt stacks each control above the ones made before it; Win32 each under them, and
    // makes no window for the panel and the bevels. Of two controls that share a place,
    // one holding or framing the other lies under it in both windows.
    for (const ControlLayout& lower : FormControls()) {
        for (const ControlLayout& upper : FormControls()) {
            if (lower.id == upper.id || !SharePlace(lower.id, upper.id) || upper.parent == lower.id)
                continue;
            CAPTURE(lower.name);
            CAPTURE(upper.name);
            const bool framing = lower.kind == ControlKind::Panel || lower.kind == ControlKind::Bevel;
            const bool siblingsOnQt = lower.parent == upper.parent;
            if (framing && siblingsOnQt && upper.kind != ControlKind::Panel && upper.kind != ControlKind::Bevel)
                CHECK(Place(lower.id) < Place(upper.id));
        }
    }
    // The group box against its check boxes, its children on Qt and its siblings on Win32.
    for (ControlId box : Children(OptionsGroup))
        CHECK(Place(box) < Place(OptionsGroup));
    for (ControlId sharer : {LengthLabel, LengthField, OptionsGroup, PatternLabel, PatternField})
        CHECK(Place(ModeArea) < Place(sharer));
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
    for (const form1_design::DesignedControl& designed : form1_design::Controls) {
        CAPTURE(designed.name);
        const form1_design::ClientRect place = form1_design::InClientArea(designed);
        CHECK(ClientBounds(ControlNamed(designed.name).id)
              == DesignRect{place.left, place.top, place.right - place.left, place.bottom - place.top});
    }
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
        // Only an input feeds a setting.
        CHECK((control.kind == ControlKind::RadioButton || control.kind == ControlKind::CheckBox
               || control.kind == ControlKind::NumericField || control.kind == ControlKind::TextField));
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
