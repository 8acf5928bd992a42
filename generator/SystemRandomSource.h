#pragma once

// The random source the programs draw from: the operating system's CSPRNG.
#ifdef _WIN32
#include "BCryptRandomSource.h"
namespace voxtane {
using SystemRandomSource = BCryptRandomSource;
}
#else
#include "AesCtrRandomSource.h"
namespace voxtane {
using SystemRandomSource = AesCtrRandomSource;
}
#endif
