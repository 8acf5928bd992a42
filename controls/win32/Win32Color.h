#pragma once

#include "TColor.h"

#include <windows.h>

namespace voxtane {

// A system colour of TColor carries its GetSysColor index, so it follows the desktop's
// scheme (high contrast included) at every paint.
static_assert(clWindowText == COLOR_WINDOWTEXT);

inline COLORREF ColorRefOf(TColor color)
{
    if (IsSystemColor(color))
        return GetSysColor(static_cast<int>(color & 0xFF));
    return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

} // namespace voxtane
