/*
 * Returns the Windows help's message identifiers for its source, texts and notes, one constant
 * fixed at compile time.
 */
#include "PlatformHelp.h"

namespace voxtane {

const PlatformHelp& ThisPlatformHelp()
{
    static constexpr PlatformHelp help{MessageId::HelpSourceWindows, MessageId::HelpTextsWindows,
                                       MessageId::HelpNotesWindows};
    return help;
}

} // namespace voxtane
