#include "PlatformHelp.h"

namespace voxtane {

const PlatformHelp& ThisPlatformHelp()
{
    static constexpr PlatformHelp help{
        "Every character comes from a cryptographically secure generator (Windows'\n"
        "BCryptGenRandom, the system's preferred random source).\n",
        "Texts are read as Unicode whatever the console's code page and must be\n"
        "characters that code page 932 holds as they are: one it would only swap for a\n"
        "look-alike, such as the yen sign for the backslash, is refused.\n",
        "\n"
        "On a console the strings show in any code page; to a file or a pipe they go as\n"
        "UTF-8, the same bytes as on Linux (with --crlf for CR LF line ends). Ctrl+C,\n"
        "Ctrl+Break or closing the console ends a run after the last whole line, with\n"
        "exit status 0xC000013A, as for any program stopped that way; a second Ctrl+C or\n"
        "Ctrl+Break ends it at once.\n",
    };
    return help;
}

} // namespace voxtane
