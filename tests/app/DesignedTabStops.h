#pragma once

#include "Form1Design.h"
#include "FormLayout.h"

#include <string_view>
#include <vector>

// The controls Tab reaches in one mode, in the order of the window's design
// (Form1Design.h): those of a kind that takes the focus (the layout table's kind) and
// that serve the mode, and of the mode options only the selected one. With
// `everyTabStop`, every control of a kind that takes the focus, whatever the mode.
inline std::vector<std::string_view> DesignedTabStops(bool patternMode, bool everyTabStop = false)
{
    using namespace voxtane;
    std::vector<std::string_view> stops;
    for (std::string_view name : form1_design::ByTabOrder()) {
        const ControlLayout& control = ControlNamed(name);
        if (!IsTabStop(control.kind))
            continue;
        const bool served = control.serves == ServedMode::Both
                            || control.serves == (patternMode ? ServedMode::Pattern : ServedMode::Length);
        const bool selected = control.kind != ControlKind::RadioButton
                              || (control.feeds == Setting::LengthMode) != patternMode;
        if (everyTabStop || (served && selected))
            stops.push_back(name);
    }
    return stops;
}
