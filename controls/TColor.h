#pragma once

#include <cstdint>

namespace voxtane {

// A font colour as 0xAARRGGBB, the layout of QRgb, so the widget converts it for free.
using TColor = std::uint32_t;

inline constexpr TColor clWindowText = 0xFF000000;
inline constexpr TColor clBlack = 0xFF000000;
inline constexpr TColor clRed = 0xFFFF0000;
inline constexpr TColor clBlue = 0xFF0000FF;

} // namespace voxtane
