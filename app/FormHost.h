#pragma once

#include "FailureReporter.h"
#include "FormLayout.h"

#include <string>
#include <string_view>

namespace voxtane {

// The tone of a label panel's caption: normal text, or greyed for the mode not selected.
// Each toolkit takes the two colours from the desktop's (the window text, the button
// shadow), so they follow its palette.
enum class CaptionTone { Normal, Greyed };

// What the window's decisions (FormCore) need of a toolkit: read a control, show the
// list, copy, scroll, switch a control, and the reporter that warns. Texts are UTF-8 unless said otherwise.
class FormHost {
public:
    virtual ~FormHost() = default;

    // Radio buttons and check boxes.
    virtual bool IsChecked(ControlId id) const = 0;
    // Text fields.
    virtual std::string Text(ControlId id) const = 0;
    // A numeric field's value as it shows it (8.7 shows as 9).
    virtual long double ShownValue(ControlId id) const = 0;

    // Replaces the output list's text, every line followed by a line break ('\n'); the
    // host shows it with its list's own line breaks, scrolled to its last lines, where
    // appending line by line would have left it.
    virtual void SetListText(std::u16string_view text) = 0;
    // Selects the whole text of the output list.
    virtual void SelectAllOfList() = 0;
    // Replaces the clipboard's content with the text, marked as sensitive so that
    // clipboard histories leave it out. `text` has CR LF line breaks; `cp932` is the same
    // text as code page 932 bytes. False when the clipboard stayed another program's.
    virtual bool CopySensitiveText(std::u16string_view text, std::string_view cp932) = 0;
    // Scrolls the output list up by display lines, counted after wrapping.
    virtual void ScrollListUp(int displayLines) = 0;

    // The program's failure reporter, which the window shares with its numeric fields:
    // every warning box goes through it.
    virtual FailureReporter& Failures() = 0;

    // Enables or disables a control; a disabled one shows greyed and takes no input.
    virtual void SetEnabled(ControlId id, bool enabled) = 0;
    // A label panel's caption tone, kept whether the panel is enabled or not.
    virtual void SetCaptionTone(ControlId id, CaptionTone tone) = 0;

    // The run button's tooltip; lines are broken by '\n'.
    virtual void SetStrengthHint(std::string_view text) = 0;
};

} // namespace voxtane
