#pragma once

// The random source the programs draw from: the operating system's CSPRNG.
#ifdef _WIN32
#include "BCryptRandomSource.h"
namespace voxtane {
using SystemRandomSource = BCryptRandomSource;
}
#else
#include "ChaCha20RandomSource.h"
namespace voxtane {
using SystemRandomSource = ChaCha20RandomSource;
}
#endif
