#pragma once

#include <cstdint>
#include <string>

namespace voxtane {

// An error code a system call gave, with the system's own words for it where it has
// some: errno on Linux ("38 (Function not implemented)"), an NTSTATUS on Windows
// ("0xC0000017 (...)"). UTF-8.
std::string SystemErrorText(std::uint64_t code);

} // namespace voxtane
