#pragma once

#include "MessageId.h"

#include <optional>

namespace voxtane {

// The parts of voxtane-gen --help that differ between the systems it is built for: the
// catalogue's texts for them, each whole lines wrapped to the help's width.
struct PlatformHelp {
    MessageId Source;                // the sentence that names the random source
    MessageId Texts;                 // how arguments are read, and the language of messages
    std::optional<MessageId> Notes;  // what else this system does differently
};

const PlatformHelp& ThisPlatformHelp();

} // namespace voxtane
