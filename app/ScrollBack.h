#pragma once

#include <functional>

namespace voxtane {

// How far a run scrolls the list back up from where appending left it, in display lines
// (lines after wrapping): a run of up to about that many shows its first line again.
inline constexpr int RunScrollBackLines = 1000;

// A display line of a text: the `line`-th line that wrapping makes of block `block`.
struct DisplayLine {
    int block = 0;
    int line = 0;
    friend bool operator==(const DisplayLine&, const DisplayLine&) = default;
};

// The display line `lines` lines above `from`, or the first line of the text when there
// are fewer above it. lineCountOf(b) gives the display lines of block b, for b below
// from.block; it is asked only for the blocks the walk passes. For a list control that
// cannot scroll by display lines itself.
DisplayLine MoveUpDisplayLines(DisplayLine from, int lines,
                               const std::function<int(int)>& lineCountOf);

} // namespace voxtane
