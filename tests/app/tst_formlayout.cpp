// The window's layout table holds together: one order for creation and Tab that agrees
// with each control's tab order, labels before their fields, stacking, and places.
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
    WalkTabOrder(Form1, byTabOrder);
    std::vector<ControlId> byTable;
    for (const ControlLayout& control : FormControls()) {
        if (IsTabStop(control.kind))
            byTable.push_back(control.id);
    }
    CHECK(byTable == byTabOrder);
    CHECK(byTable == std::vector<ControlId>{RadioButton1, RadioButton2, NValEdit1, CheckBox1, CheckBox6,
                                            CheckBox4, CheckBox2, CheckBox3, Edit1, Edit2, NValEdit2,
                                            CheckBox7, Button1, Memo1});
}

TEST_CASE("each label panel comes right before the field it names")
{
    const std::map<ControlId, ControlId> named = {
        {Panel1, NValEdit1}, {Panel2, Edit2}, {Panel3, NValEdit2}, {Panel4, Edit1}};
    for (const ControlLayout& control : FormControls()) {
        if (control.kind != ControlKind::LabelPanel)
            continue;
        CAPTURE(control.name);
        REQUIRE(named.contains(control.id));
        CHECK(FieldNamedBy(control.id) == named.at(control.id));
        // A greyed label goes with a disabled field.
        CHECK(Layout(FieldNamedBy(control.id)).enabled == control.enabled);
    }
    CHECK_THROWS(FieldNamedBy(Edit1));
}

TEST_CASE("every control is listed once, and its container stacks its controls one above the other")
{
    std::set<ControlId> seen;
    for (const ControlLayout& control : FormControls()) {
        CAPTURE(control.name);
        CHECK(seen.insert(control.id).second);
    }
    CHECK(seen.size() == static_cast<std::size_t>(Memo1));  // every id but the window's
    for (ControlId parent : {Form1, Panel5, GroupBox1}) {
        std::vector<int> ranks;
        for (ControlId child : Children(parent))
            ranks.push_back(Layout(child).zOrder);
        std::sort(ranks.begin(), ranks.end());
        for (std::size_t i = 0; i < ranks.size(); ++i)
            CHECK(ranks[i] == static_cast<int>(i));
    }
    // The container and its frames lie under every control they share a place with.
    CHECK(Layout(Panel5).zOrder == 0);
    CHECK(Layout(Bevel1).zOrder < Layout(RadioButton1).zOrder);
    CHECK(Layout(Bevel2).zOrder < Layout(RadioButton2).zOrder);

    const std::vector<ControlId> stacking = BottomToTop();
    const auto below = [&](ControlId lower, ControlId upper) {
        return std::find(stacking.begin(), stacking.end(), lower) < std::find(stacking.begin(), stacking.end(), upper);
    };
    CHECK(stacking.size() == FormControls().size());
    for (ControlId sharer : {Panel1, NValEdit1, GroupBox1, Panel4, Edit1})
        CHECK(below(Panel5, sharer));
    CHECK(below(Bevel1, Bevel2));
    CHECK(below(Bevel2, RadioButton1));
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
        if (control.parent != Form1) {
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
    CHECK(ClientBounds(RadioButton2) == DesignRect{7, 90, 109, 21});
    CHECK(ClientBounds(CheckBox3) == DesignRect{184, 61, 161, 21});
    CHECK(ClientBounds(Memo1) == DesignRect{4, 168, 349, 141});
}
