#pragma once

#include "OutputChannel.h"

#include <memory>

namespace voxtane {

// The channel for a standard stream (STD_OUTPUT_HANDLE or STD_ERROR_HANDLE): a console
// gets characters, anything else UTF-8 bytes.
std::unique_ptr<OutputChannel> OpenStdOutput(unsigned long stream);

} // namespace voxtane
