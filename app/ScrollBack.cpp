/*
 * Walks display lines upward across blocks, asking for a block's line count only when the walk
 * passes it.
 */
#include "ScrollBack.h"

namespace voxtane {

DisplayLine MoveUpDisplayLines(DisplayLine from, int lines,
                               const std::function<int(int)>& lineCountOf)
{
    if (lines <= from.line)
        return {from.block, from.line - lines};
    int left = lines - from.line;
    for (int block = from.block - 1; block >= 0; --block) {
        const int count = lineCountOf(block);
        // From {5,2} going up 4, with block 4 holding 3 lines: left is 2, which gives {4,1}.
        if (left <= count)
            return {block, count - left};
        left -= count;
    }
    return {0, 0};
}

} // namespace voxtane
