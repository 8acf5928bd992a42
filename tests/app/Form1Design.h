#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

// The main window as designed, written out once from its description and not from the
// layout table the windows are made from (app/FormLayout.cpp): the table is held against
// it in tests/app/tst_formlayout.cpp, and each window's real controls in its own tests.
namespace form1_design {

struct DesignedControl {
    std::string_view name;
    std::string_view parent;
    int left;
    int top;
    int width;
    int height;
    std::string_view caption;  // UTF-8; a field's starting text, a numeric field's number
    int tabOrder;              // among the parent's controls; -1 for none
    bool enabled;
    bool labelFont;            // "ＭＳ Ｐゴシック" rather than the window's "ＭＳ ゴシック"
};

inline constexpr std::string_view Symbols = "-_@*+/.,<>[]{}`:;\\\"!#$%&'()=~^|";

// In the window's creation order.
inline constexpr std::array<DesignedControl, 22> Controls{{
    {"Panel5", "Form1", 4, 0, 350, 117, "", 0, true, false},
    {"Bevel1", "Panel5", 0, 0, 350, 89, "", -1, true, false},
    {"Bevel2", "Panel5", 0, 87, 350, 30, "", -1, true, false},
    {"RadioButton1", "Panel5", 4, 4, 108, 21, "桁指定方式", 0, true, false},
    {"RadioButton2", "Panel5", 3, 90, 109, 21, "パターン方式", 1, true, false},
    {"Button1", "Form1", 288, 144, 65, 21, "実\u3000行", 7, true, true},
    {"NValEdit1", "Form1", 224, 4, 37, 21, "8", 1, true, false},
    {"Panel1", "Form1", 140, 4, 81, 21, "桁数指定", 9, true, true},
    {"Edit2", "Form1", 80, 120, 273, 21, Symbols, 4, true, false},
    {"Panel2", "Form1", 4, 120, 73, 21, "除外文字", 10, true, true},
    {"NValEdit2", "Form1", 80, 144, 41, 21, "10", 5, true, false},
    {"Panel3", "Form1", 4, 144, 73, 21, "回数指定", 11, true, true},
    {"Memo1", "Form1", 4, 168, 349, 141, "", 8, true, false},
    {"GroupBox1", "Form1", 8, 25, 342, 60, "オプション指定", 2, true, false},
    {"CheckBox1", "GroupBox1", 8, 16, 65, 21, "数字", 0, true, false},
    {"CheckBox2", "GroupBox1", 8, 36, 161, 21, "アルファベット大文字", 3, true, false},
    {"CheckBox3", "GroupBox1", 176, 36, 161, 21, "アルファベット小文字", 4, true, false},
    {"CheckBox4", "GroupBox1", 228, 16, 57, 21, "記号", 2, true, false},
    {"CheckBox6", "GroupBox1", 76, 16, 133, 21, "数字比率を高めに", 1, true, false},
    {"Edit1", "Form1", 224, 92, 125, 21, "XX-xx-00-HH-hh", 3, false, false},
    {"Panel4", "Form1", 140, 92, 81, 21, "パターン指定", 12, false, true},
    {"CheckBox7", "Form1", 128, 144, 153, 21, "クリップボードに保存", 6, true, false},
}};

// The control's place in the window's client area, through its containers.
struct ClientRect {
    int left;
    int top;
    int right;
    int bottom;
};

constexpr const DesignedControl* Named(std::string_view name)
{
    for (const DesignedControl& control : Controls) {
        if (control.name == name)
            return &control;
    }
    return nullptr;
}

constexpr ClientRect InClientArea(const DesignedControl& control)
{
    ClientRect rect{control.left, control.top, control.left + control.width, control.top + control.height};
    for (const DesignedControl* parent = Named(control.parent); parent; parent = Named(parent->parent)) {
        rect.left += parent->left;
        rect.top += parent->top;
        rect.right += parent->left;
        rect.bottom += parent->top;
    }
    return rect;
}

// Every control with a tab order, in the order Tab walks them: a container's controls by
// their tab orders, each container's own controls right after it.
inline void WalkTabOrder(std::string_view parent, std::vector<std::string_view>& order)
{
    std::vector<const DesignedControl*> children;
    for (const DesignedControl& control : Controls) {
        if (control.parent == parent && control.tabOrder >= 0)
            children.push_back(&control);
    }
    std::sort(children.begin(), children.end(),
              [](const DesignedControl* a, const DesignedControl* b) { return a->tabOrder < b->tabOrder; });
    for (const DesignedControl* child : children) {
        order.push_back(child->name);
        WalkTabOrder(child->name, order);
    }
}

inline std::vector<std::string_view> ByTabOrder()
{
    std::vector<std::string_view> order;
    WalkTabOrder("Form1", order);
    return order;
}

} // namespace form1_design
