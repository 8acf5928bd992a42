#pragma once

#include <string_view>

namespace voxtane {

// The sentences of voxtane-gen --help that differ between the systems it is built for.
// Each is whole lines, wrapped to the help's width.
struct PlatformHelp {
    std::string_view Source;     // the sentence that names the random source
    std::string_view Texts;      // how arguments are read, after "...play no part in pattern mode. "
    std::string_view Notes;      // what else this system does differently; may be empty
};

const PlatformHelp& ThisPlatformHelp();

} // namespace voxtane
