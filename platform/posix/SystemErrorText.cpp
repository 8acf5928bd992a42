/*
 * Writes the code in decimal, then its errno message in parentheses.
 */
#include "SystemErrorText.h"

#include <system_error>

namespace voxtane {

std::string SystemErrorText(std::uint64_t code)
{
    return std::to_string(code) + " (" + std::generic_category().message(static_cast<int>(code)) + ")";
}

} // namespace voxtane
