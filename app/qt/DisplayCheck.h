#pragma once

#include <functional>
#include <optional>
#include <string>

namespace voxtane {

// Why the window cannot be opened on this X11 or Wayland system, or nothing when a
// display is there to try (or another platform plugin was chosen). Asked before the
// toolkit starts, which would otherwise abort with a message about its plugins.
// `environment` reads one variable, null when unset.
std::optional<std::string> MissingDisplayReason(
    const std::function<const char*(const char*)>& environment);

} // namespace voxtane
