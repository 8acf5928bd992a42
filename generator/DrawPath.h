#pragma once

#include <string_view>
#include <vector>

namespace voxtane {

// The ways of turning random bytes into characters. Each gives the same characters from the
// same bytes; they differ in speed and in the processors that have them.
enum class DrawPath {
    Portable,  // a byte at a time, on any processor
    Avx2,      // 32 bytes at a time
    Avx512,    // 64 bytes at a time, with AVX-512 VBMI2
};

// Every path, slowest first.
inline constexpr DrawPath AllDrawPaths[] = {DrawPath::Portable, DrawPath::Avx2, DrawPath::Avx512};

// "portable", "avx2" or "avx512".
std::string_view DrawPathName(DrawPath path);

bool DrawPathSupported(DrawPath path);

// The fastest path this processor has, or that `supported` says it has.
DrawPath BestDrawPath(bool (*supported)(DrawPath) = DrawPathSupported);

// Every path this processor has, slowest first.
std::vector<DrawPath> SupportedDrawPaths();

// The path every draw of the process takes: the best one, unless a program asked for
// another to time or test it. A path the processor lacks is refused (false) and the
// choice stays as it was.
bool UseDrawPath(DrawPath path);
DrawPath CurrentDrawPath();

} // namespace voxtane
