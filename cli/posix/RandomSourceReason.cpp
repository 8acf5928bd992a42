/*
 * Turns a random source failure into words that name the failing step. When the code is nonzero it
 * adds the system's reason: errno words for the seed and fork-watch steps, and libcrypto's error
 * string for the cipher.
 */
#include "RandomSourceReason.h"

#include "ErrnoReason.h"

#include <openssl/err.h>

namespace voxtane {

std::string RandomSourceReason(const RandomSourceFailure& failure, const Catalogue&)
{
    const std::uint64_t code = failure.SystemCode();
    switch (failure.Step()) {
    case RandomSourceStep::Seed:
        return code == 0 ? "getrandom" : "getrandom: " + ErrnoReason(int(code));
    case RandomSourceStep::ForkWatch:
        return code == 0 ? "mmap/pthread_atfork" : "mmap/pthread_atfork: " + ErrnoReason(int(code));
    case RandomSourceStep::Cipher:
        break;
    }
    if (code == 0)
        return "libcrypto";
    // libcrypto's own words, which it has only in English: "error:<code>:<library>::<reason>".
    char words[256];
    // ERR_error_string_n cuts its text to fit the buffer and always ends it with a null.
    ERR_error_string_n(static_cast<unsigned long>(code), words, sizeof words);
    return std::string("libcrypto: ") + words;
}

} // namespace voxtane
