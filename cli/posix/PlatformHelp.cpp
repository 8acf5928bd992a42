#include "PlatformHelp.h"

namespace voxtane {

const PlatformHelp& ThisPlatformHelp()
{
    static constexpr PlatformHelp help{MessageId::HelpSourcePosix, MessageId::HelpTextsPosix, std::nullopt};
    return help;
}

} // namespace voxtane
