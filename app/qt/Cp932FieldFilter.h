#pragma once

#include <QString>
#include <QStringView>

#include <string>

namespace voxtane {

// What a code page 932 text field keeps of one edit.
struct Cp932FieldEdit {
    QString text;   // the field's new text
    int cursor;     // caret position in text, after the kept part of the insertion
    bool refused;   // a character code page 932 cannot hold was dropped: beep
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
// field holds one line.
Cp932FieldEdit FitCp932Edit(QStringView before, QStringView after, int cursor, int byteLimit);

// The field's text in code page 932. Characters the code page cannot hold never get into
// a field that FitCp932Edit guards; any that did are left out rather than substituted.
std::string FieldTextToCp932(QStringView text);

} // namespace voxtane
