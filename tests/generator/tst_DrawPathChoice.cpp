/*
 * Checks how a draw path is chosen from the VOXTANE_DRAW value and a support check, and how the
 * chosen path becomes the process's path. ChooseDrawPath takes the support check as a predicate,
 * so every fallback can be tried on any processor. The second case uses the processor it runs on.
 */
#include "DrawPathChoice.h"

#include <doctest/doctest.h>

#include <string>

using namespace voxtane;

namespace {

// These three predicates act as the processor's support check: portable only, everything but
// AVX-512, or every path.
bool OnlyPortable(DrawPath path)
{
    return path == DrawPath::Portable;
}

bool UpToAvx2(DrawPath path)
{
    return path != DrawPath::Avx512;
}

bool Every(DrawPath)
{
    return true;
}

} // namespace

TEST_CASE("The draw path variable picks a path the processor has, or says why not")
{
    struct Row {
        const char* value;
        bool (*supported)(DrawPath);
        DrawPath path;
        std::string warning;
    };
    // An unset or empty value takes the best supported path without a warning. A path the
    // processor lacks falls back to the best one it has, with a warning. An unknown name, matched
    // case-sensitively as AVX2 shows, also takes the best path. The warning writes the escape
    // byte, the backslash and bytes above 127 as \xNN.
    const Row rows[] = {
        {nullptr, Every, DrawPath::Avx512, ""},
        {nullptr, UpToAvx2, DrawPath::Avx2, ""},
        {nullptr, OnlyPortable, DrawPath::Portable, ""},
        {"", UpToAvx2, DrawPath::Avx2, ""},
        {"portable", Every, DrawPath::Portable, ""},
        {"avx2", Every, DrawPath::Avx2, ""},
        {"avx512", Every, DrawPath::Avx512, ""},
        {"avx512", UpToAvx2, DrawPath::Avx2,
         "VOXTANE_DRAW=avx512: this processor has no such draw path; taking avx2\n"},
        {"avx2", OnlyPortable, DrawPath::Portable,
         "VOXTANE_DRAW=avx2: this processor has no such draw path; taking portable\n"},
        {"AVX2", Every, DrawPath::Avx512,
         "VOXTANE_DRAW=AVX2: not a draw path (portable, avx2 or avx512); taking avx512\n"},
        {"fast", OnlyPortable, DrawPath::Portable,
         "VOXTANE_DRAW=fast: not a draw path (portable, avx2 or avx512); taking portable\n"},
        {"avx2\x1B[2J\\\xE9", Every, DrawPath::Avx512,
         "VOXTANE_DRAW=avx2\\x1B[2J\\x5C\\xE9: not a draw path (portable, avx2 or avx512); taking avx512\n"},
    };
    for (const Row& row : rows) {
        INFO("VOXTANE_DRAW=", row.value == nullptr ? "(unset)" : row.value);
        const DrawPathChoice choice = ChooseDrawPath(row.value, row.supported);
        CHECK(DrawPathName(choice.path) == DrawPathName(row.path));
        CHECK(choice.warning == row.warning);
    }
}

TEST_CASE("A path the processor has becomes the process's path; the best is taken unasked")
{
    const std::vector<DrawPath> paths = SupportedDrawPaths();
    REQUIRE(paths.front() == DrawPath::Portable);
    // Checked before the loop, because the loop changes the current path.
    CHECK(CurrentDrawPath() == BestDrawPath());
    CHECK(BestDrawPath() == paths.back());
    for (DrawPath path : paths) {
        CHECK(UseDrawPath(path));
        CHECK(CurrentDrawPath() == path);
    }
    for (DrawPath path : {DrawPath::Avx2, DrawPath::Avx512}) {
        if (DrawPathSupported(path))
            continue;
        // Starting from portable shows that a refused path leaves the current one unchanged.
        UseDrawPath(DrawPath::Portable);
        CHECK_FALSE(UseDrawPath(path));
        CHECK(CurrentDrawPath() == DrawPath::Portable);
    }
}
