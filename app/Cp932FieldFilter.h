#pragma once

#include <string>
#include <string_view>

// The rule of the window's text fields (the excluded characters and the pattern): they hold
// code page 932 text of at most a number of bytes, and the user is told by a beep when a
// character is refused. Both windows pass every change of such a field through a
// Cp932FieldFilter, in UTF-16, the text form of both toolkits.
namespace voxtane {

// What a code page 932 text field keeps of one edit.
struct Cp932FieldEdit {
    std::u16string text;  // the field's new text
    int cursor = 0;       // caret position in text, after the kept part of the insertion
    bool refused = false; // a character code page 932 cannot hold was dropped: beep
};

// Fits one edit of a text field that holds code page 932 text of at most byteLimit bytes.
// `before` is the field's text before the edit, `after` the text the edit proposes and
// `cursor` the caret after it; what the edit inserted is the span between the text
// shared with `before` at the front (up to the caret) and at the back.
//
// An inserted character that code page 932 cannot hold is dropped and reported, never
// replaced by a substitute; one it holds under another code point (the yen sign) is
// written as the code page's own character. Inserted characters then go in, in order,
// while they fit the byte limit, counting a two-byte character as 2; the first that does
// not fit ends the insertion, so a character is never split. A line break ends it too: the
// field holds one line. The text around the insertion obeys the same rules, so a text put
// in before any edit cannot break them either.
Cp932FieldEdit FitCp932Edit(std::u16string_view before, std::u16string_view after, int cursor, int byteLimit);

// One text field's filter: remembers the text it last let through, which is the field's
// text before the next change, whatever made that change (typing, a paste, a drop, an
// input method's text, an undo, a text set by the program).
class Cp932FieldFilter {
public:
    explicit Cp932FieldFilter(int byteLimit) : byteLimit_(byteLimit) {}

    // The field's text after a change proposed `proposed` with the caret at `cursor`.
    Cp932FieldEdit Fit(std::u16string_view proposed, int cursor);

private:
    int byteLimit_;
    std::u16string accepted_;
};

} // namespace voxtane
