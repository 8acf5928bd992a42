#include "DrawPathChoice.h"

#include <string_view>

namespace voxtane {

DrawPathChoice ChooseDrawPath(const char* requested)
{
    const DrawPath best = BestDrawPath();
    // An empty value is how shells unset a variable for one command.
    if (requested == nullptr || *requested == '\0')
        return {best, {}};
    const std::string_view name(requested);
    const std::string bestName(DrawPathName(best));
    for (DrawPath path : {DrawPath::Portable, DrawPath::Avx2, DrawPath::Avx512}) {
        if (name != DrawPathName(path))
            continue;
        if (DrawPathSupported(path))
            return {path, {}};
        return {best, std::string(DrawPathVariable) + "=" + std::string(name)
                          + ": this processor cannot take that draw path; taking " + bestName + "\n"};
    }
    return {best, std::string(DrawPathVariable) + "=" + std::string(name)
                      + ": not a draw path (portable, avx2 or avx512); taking " + bestName + "\n"};
}

} // namespace voxtane
