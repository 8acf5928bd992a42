#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The main window as data: its own properties and one table of its controls. Both front
// ends create their widgets from it and hold no caption or design coordinate of their own.
namespace voxtane {

// Every control of the window, and the window itself as the parent of its controls. Each
// row of the table keeps the form's own name of its control (`CheckBox6`, `Button1`...)
// beside the name the code uses.
enum class ControlId {
    Window,
    ModeArea,
    LengthModeFrame,
    PatternModeFrame,
    LengthModeOption,
    PatternModeOption,
    LengthLabel,
    LengthField,
    DigitsOption,
    MoreDigitsOption,
    SymbolsOption,
    UpperCaseOption,
    LowerCaseOption,
    OptionsGroup,
    PatternLabel,
    PatternField,
    ExcludedCharsLabel,
    ExcludedCharsField,
    CountLabel,
    CountField,
    ClipboardOption,
    RunButton,
    ResultList,
};

// The setting of a run that a control's value feeds.
enum class Setting {
    None,
    LengthMode,  // ticked: length mode; not: pattern mode
    Digits,
    UpperCase,
    LowerCase,
    Symbols,
    MoreDigits,
    ExcludedChars,
    Length,
    Count,
    Pattern,
    CopyToClipboard,
};

// The mode a control serves: the mode switch enables it in that mode only.
enum class ServedMode { Both, Length, Pattern };

// What a control is, and so what it does to the window: a click on a radio button applies
// its mode, a click on the button runs, a label panel names the field after it; the
// containers, frames and the list have no event of their own.
enum class ControlKind {
    Panel,         // a container with no caption and no bevel
    Bevel,         // a lowered frame, drawn only
    RadioButton,   // selects a mode
    LabelPanel,    // a caption centred in a lowered bevel, naming the field after it
    NumericField,  // TNValEdit; its own settings are in NumericFieldLayouts
    CheckBox,
    GroupBox,
    TextField,     // code page 932 text of at most maxLength bytes (Cp932FieldFilter)
    Button,        // runs
    List,          // shows a run's strings: read-only, both scroll bars, word wrap
};

// The two faces of the window, both a character height of 13 pixels, code page 932, no style.
enum class FontFace {
    Window,  // "ＭＳ ゴシック", fixed pitch
    Label,   // "ＭＳ Ｐゴシック", proportional
};

struct FontLayout {
    std::string_view face;  // UTF-8
    int pixelHeight;
};

// A rectangle in the parent's client area, in pixels at DesignDpi.
struct DesignRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    friend bool operator==(const DesignRect&, const DesignRect&) = default;
};

struct ControlLayout {
    ControlId id;
    std::string_view name;     // the form's name of the control, as tests and tools find it
    ControlKind kind;
    Setting feeds;             // what the control's value is to a run; None for no input
    // The strength of one string reads it (the mode, an input of the strings' makeup), so
    // a change of it alters the run button's hint. A run reads the count and the
    // clipboard option too; the strength does not.
    bool changesStrength;
    ServedMode serves;
    ControlId parent;
    DesignRect bounds;
    std::string_view caption;  // UTF-8; a text field's starting text
    FontFace font;
    // The Win32 dialog id; 0 for a control that has no window of its own. Fixed here
    // rather than counted, so a row added to the table moves no other control's id.
    int dialogId;
    bool enabled = true;
    bool checked = false;      // radio buttons and check boxes
    int maxLength = 0;         // text fields: code page 932 bytes
};

// The properties the layout sets on a numeric field, in the order it sets them;
// putAComma only where the layout sets it.
struct NumericFieldLayout {
    ControlId id;
    int maxDigits;
    int fixDecimal;
    bool zeroDisplay;
    long double value;
    std::optional<bool> putAComma;
};

inline constexpr int DesignDpi = 96;

struct WindowLayout {
    std::string_view name;
    std::string_view caption;
    int clientWidth;
    int clientHeight;
    // The one window property the two windows choose differently, on purpose: the
    // maximise button. The Win32 window keeps it, as Windows gives a fixed-border window
    // one by default and its users meet it on every such window. The Qt window leaves it
    // off: its size is fixed, so on a Linux desktop the button would do nothing.
    bool maximiseButtonOnWin32;
    bool maximiseButtonOnQt;
};

inline constexpr WindowLayout Form1Layout{"Form1", "Voxtane", 357, 317, true, false};

// The program's title, which the task bar shows.
inline constexpr std::string_view ApplicationTitle = "Voxtane";

const FontLayout& Font(FontFace face);

// The controls in the window's one order, which both windows read: the order in which they
// create them, the order Tab follows (disabled controls and those that take no focus
// aside) and the order screen readers walk. Each toolkit stacks its controls as it makes
// them, Qt each above the ones before it and Win32 each under them; so where controls of
// one window share a place, the one that holds or frames the others lies under them by its
// place in this order: the mode area and its frames (windows of their own only on Qt) come
// before the controls they share a place with, the group box (the check boxes' sibling
// only on Win32) right after its check boxes. Each label panel comes right before the
// field it names.
std::span<const ControlLayout> FormControls();

const ControlLayout& Layout(ControlId id);

// The control of that form name (`CheckBox6`); throws for a name the window lacks.
const ControlLayout& ControlNamed(std::string_view name);

// The control of that Win32 dialog id; null for none.
const ControlLayout* ControlWithDialogId(int dialogId);

// The control whose value feeds the setting; throws for a setting no control feeds.
ControlId ControlFeeding(Setting setting);

// The mode option the arrow keys reach from `from`: the next in the table's order
// (`forward`) or the previous one, wrapping round.
ControlId NextModeOption(ControlId from, bool forward);

// The control's rectangle in the window's client area, through its containers.
DesignRect ClientBounds(ControlId id);

// The field a label panel names: the control right after it.
ControlId FieldNamedBy(ControlId label);

// Whether the control takes the focus by the Tab key (when enabled and, for a radio
// button, selected).
bool IsTabStop(ControlKind kind);

std::span<const NumericFieldLayout> NumericFieldLayouts();

// A numeric field's stored properties; null for any other control.
const NumericFieldLayout* StoredProperties(ControlId id);

// Applies a numeric field's stored properties: the field marked as reading, the
// properties in their order. After every control is read the caller
// clears the reading mark and calls Loaded() on each field, which shows its value once.
template <typename Field>
void ApplyStoredProperties(Field& field, const NumericFieldLayout& layout)
{
    field.SetReading(true);
    field.SetMaxDigits(layout.maxDigits);
    field.SetFixDecimal(layout.fixDecimal);
    field.SetZeroDisplay(layout.zeroDisplay);
    field.SetValue(layout.value);
    if (layout.putAComma)
        field.SetPutAComma(*layout.putAComma);
}

} // namespace voxtane
