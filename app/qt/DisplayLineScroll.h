#pragma once

#include "ScrollBack.h"

class QPlainTextEdit;

namespace voxtane {

// Scrolls the list to its last lines, where appending leaves it.
void ScrollToEnd(QPlainTextEdit& list);

// Scrolls the list up by `lines` display lines, counted after wrapping, as the edit
// control's line scroll does. Only the blocks passed are laid out: the scroll bar counts
// a block not yet laid out as one line, so its value alone cannot be trusted.
void ScrollUpDisplayLines(QPlainTextEdit& list, int lines);

} // namespace voxtane
