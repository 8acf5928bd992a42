#pragma once

#include "BufferedRandomSource.h"

namespace voxtane {

// The program's random source on Windows: the system's preferred CSPRNG (BCryptGenRandom),
// whose state the system keeps. The program holds only the buffer of bytes not yet handed
// out, on locked pages. A failure throws RandomSourceFailure (Seed, with the NTSTATUS).
class BCryptRandomSource final : public BufferedRandomSource {
protected:
    void Fill(std::span<unsigned char> buffer) override;
};

} // namespace voxtane
