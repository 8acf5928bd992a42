/*
 * Checks the environment for a display before the toolkit starts. An explicit xcb or wayland
 * platform needs its own variable, any other named platform passes, and with no platform named
 * either display variable will do.
 */
#include "DisplayCheck.h"

#include <string_view>

namespace voxtane {

std::optional<std::string> MissingDisplayReason(
    const std::function<const char*(const char*)>& environment)
{
    // A variable counts as set only when it is present and non-empty.
    const auto isSet = [&](const char* name) {
        const char* value = environment(name);
        return value && *value;
    };
    const char* platformVariable = environment("QT_QPA_PLATFORM");
    const std::string_view platform = platformVariable ? platformVariable : "";

    if (platform.starts_with("xcb"))
        return isSet("DISPLAY") ? std::nullopt
               : std::optional<std::string>("voxtane: no X display to open the window on "
                                            "(DISPLAY is not set)");
    if (platform.starts_with("wayland"))
        return isSet("WAYLAND_DISPLAY") ? std::nullopt
               : std::optional<std::string>("voxtane: no Wayland display to open the window "
                                            "on (WAYLAND_DISPLAY is not set)");
    // offscreen, vnc, eglfs and the like need neither.
    if (!platform.empty() || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        return std::nullopt;
    // Reached only when no platform is named and neither display variable is set.
    return "voxtane: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY "
           "is set); start it from a desktop session";
}

} // namespace voxtane
