#include "DrawPathChoice.h"

#include <string_view>

namespace voxtane {

DrawPathChoice ChooseDrawPath(const char* requested, bool (*supported)(DrawPath))
{
    DrawPath best = DrawPath::Portable;
    for (DrawPath path : {DrawPath::Avx2, DrawPath::Avx512}) {
        if (supported(path))
            best = path;
    }
    // An empty value asks for nothing, as `VOXTANE_DRAW= command` does.
    if (requested == nullptr || *requested == '\0')
        return {best, {}};
    const std::string_view name(requested);
    const std::string bestName(DrawPathName(best));
    for (DrawPath path : {DrawPath::Portable, DrawPath::Avx2, DrawPath::Avx512}) {
        if (name != DrawPathName(path))
            continue;
        if (supported(path))
            return {path, {}};
        return {best, std::string(DrawPathVariable) + "=" + std::string(name)
                          + ": this processor has no such draw path; taking " + bestName + "\n"};
    }
    return {best, std::string(DrawPathVariable) + "=" + std::string(name)
                      + ": not a draw path (portable, avx2 or avx512); taking " + bestName + "\n"};
}

} // namespace voxtane
