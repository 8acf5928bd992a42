#pragma once

#include "BufferedRandomSource.h"

namespace voxtane {

// The program's random source on Windows: the system's preferred CSPRNG (BCryptGenRandom).
class BCryptRandomSource final : public BufferedRandomSource {
protected:
    void Fill(std::span<unsigned char> buffer) override;
};

} // namespace voxtane
