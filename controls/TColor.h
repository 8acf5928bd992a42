#pragma once

#include <cstdint>

namespace voxtane {

// A font colour as 0xAARRGGBB, the layout of QRgb, so the widget converts it for free.
// A fully transparent colour would draw nothing, so alpha 0 marks a system colour instead:
// the widget takes it from the desktop's palette, and it follows that palette.
using TColor = std::uint32_t;

inline constexpr bool IsSystemColor(TColor color) { return color >> 24 == 0; }

inline constexpr TColor clWindowText = 0x00000008; // the palette's text colour
inline constexpr TColor clBlack = 0xFF000000;
inline constexpr TColor clRed = 0xFFFF0000;
inline constexpr TColor clBlue = 0xFF0000FF;

} // namespace voxtane
