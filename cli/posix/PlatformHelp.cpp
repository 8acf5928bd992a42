/*
 * Gives this platform's help texts as one constant record, a function-local static built from
 * string literals, so the returned reference stays valid for the rest of the run.
 */
#include "PlatformHelp.h"

namespace voxtane {

const PlatformHelp& ThisPlatformHelp()
{
    static constexpr PlatformHelp help{
        "Every character comes from a cryptographically secure generator (AES-256-CTR\n"
        "from OpenSSL's libcrypto, keyed from the operating system's random source).\n",
        "''",
        "Texts are UTF-8 and must be characters that code page 932 (Japanese\n"
        "Windows) holds as they are: one it would only swap for a look-alike, such as the\n"
        "yen sign for the backslash, is refused.\n",
        "",
    };
    return help;
}

} // namespace voxtane
