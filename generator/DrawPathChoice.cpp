#include "DrawPathChoice.h"

#include <cstdio>
#include <string_view>

namespace voxtane {

namespace {

// The value as the message shows it: a control character or a stray byte from the
// environment must not reach the terminal as it is.
std::string Shown(std::string_view value)
{
    std::string shown;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            shown += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    return shown;
}

} // namespace

DrawPathChoice ChooseDrawPath(const char* requested, bool (*supported)(DrawPath))
{
    const DrawPath best = BestDrawPath(supported);
    // An empty value asks for nothing, as `VOXTANE_DRAW= command` does.
    if (requested == nullptr || *requested == '\0')
        return {best, {}};
    const std::string_view name(requested);
    const std::string bestName(DrawPathName(best));
    for (DrawPath path : AllDrawPaths) {
        if (name != DrawPathName(path))
            continue;
        if (supported(path))
            return {path, {}};
        return {best, std::string(DrawPathVariable) + "=" + std::string(name)
                          + ": this processor has no such draw path; taking " + bestName + "\n"};
    }
    return {best, std::string(DrawPathVariable) + "=" + Shown(name)
                      + ": not a draw path (portable, avx2 or avx512); taking " + bestName + "\n"};
}

} // namespace voxtane
