#pragma once

#include "DrawPath.h"

#include <doctest/doctest.h>

// Runs a TEST_CASE_TEMPLATE once for each draw path: DRAW_PATH_CASES names the types, and
// the case begins with `if (!TakeDrawPath(T::path)) return;`.
template <voxtane::DrawPath Path>
struct OnDrawPath {
    static constexpr voxtane::DrawPath path = Path;
};

#define DRAW_PATH_CASES                                                                      \
    OnDrawPath<voxtane::DrawPath::Portable>, OnDrawPath<voxtane::DrawPath::Avx2>,            \
        OnDrawPath<voxtane::DrawPath::Avx512>

TYPE_TO_STRING(OnDrawPath<voxtane::DrawPath::Portable>);
TYPE_TO_STRING(OnDrawPath<voxtane::DrawPath::Avx2>);
TYPE_TO_STRING(OnDrawPath<voxtane::DrawPath::Avx512>);

// Makes every draw of the process take the path; false, with a note, when the processor
// lacks it.
inline bool TakeDrawPath(voxtane::DrawPath path)
{
    if (voxtane::UseDrawPath(path))
        return true;
    MESSAGE("skipped: this processor has no ", voxtane::DrawPathName(path), " path");
    return false;
}
