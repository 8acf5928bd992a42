/*
 * Holds the process-wide choice of draw path, and names, lists and ranks the paths. The choice
 * starts as the best supported path on the first call of CurrentDrawPath or UseDrawPath.
 */
#include "DrawPath.h"

#include <atomic>

namespace voxtane {

namespace {

std::atomic<DrawPath>& ChosenPath()
{
    static std::atomic<DrawPath> chosen{BestDrawPath()};
    return chosen;
}

} // namespace

std::string_view DrawPathName(DrawPath path)
{
    switch (path) {
    case DrawPath::Avx2:
        return "avx2";
    case DrawPath::Avx512:
        return "avx512";
    case DrawPath::Portable:
        break;
    }
    return "portable";
}

DrawPath BestDrawPath(bool (*supported)(DrawPath))
{
    DrawPath best = DrawPath::Portable;
    // AllDrawPaths runs slowest first, so the last supported path wins; with only Avx2 supported,
    // best goes from Portable to Avx2.
    for (DrawPath path : AllDrawPaths) {
        if (supported(path))
            best = path;
    }
    return best;
}

std::vector<DrawPath> SupportedDrawPaths()
{
    std::vector<DrawPath> paths;
    for (DrawPath path : AllDrawPaths) {
        if (DrawPathSupported(path))
            paths.push_back(path);
    }
    return paths;
}

bool UseDrawPath(DrawPath path)
{
    if (!DrawPathSupported(path))
        return false;
    ChosenPath().store(path, std::memory_order_relaxed);
    return true;
}

DrawPath CurrentDrawPath()
{
    return ChosenPath().load(std::memory_order_relaxed);
}

} // namespace voxtane
