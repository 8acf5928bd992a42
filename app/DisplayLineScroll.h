#pragma once

#include <functional>

class QPlainTextEdit;

namespace voxtane {

// A display line of a text: the `line`-th line that wrapping makes of block `block`.
struct DisplayLine {
    int block = 0;
    int line = 0;
    friend bool operator==(const DisplayLine&, const DisplayLine&) = default;
};

// The display line `lines` lines above `from`, or the first line of the text when there
// are fewer above it. lineCountOf(b) gives the display lines of block b, for b below
// from.block; it is asked only for the blocks the walk passes.
DisplayLine MoveUpDisplayLines(DisplayLine from, int lines,
                               const std::function<int(int)>& lineCountOf);

// Scrolls the list to its last lines, where appending leaves it.
void ScrollToEnd(QPlainTextEdit& list);

// Scrolls the list up by `lines` display lines, counted after wrapping, as the edit
// control's line scroll does. Only the blocks passed are laid out: the scroll bar counts
// a block not yet laid out as one line, so its value alone cannot be trusted.
void ScrollUpDisplayLines(QPlainTextEdit& list, int lines);

} // namespace voxtane
