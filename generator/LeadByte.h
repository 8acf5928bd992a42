#pragma once

namespace voxtane {

// Code page 932 (Shift-JIS) begins a two-byte character with a byte in 0x81..0x9F or
// 0xE0..0xFC; the byte after it belongs to the same character whatever its value.
inline constexpr bool IsLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

} // namespace voxtane
