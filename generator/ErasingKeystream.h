#pragma once

#include "Keystream.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace voxtane {

// A keystream with fast key erasure, as the Linux kernel's generator and CTR_DRBG run
// theirs: every seed makes one chunk, whose first KeystreamSeedSize bytes are kept back as
// the seed of the next chunk and the rest handed out. Once a chunk is done its key is
// overwritten, so the state held afterwards does not give away any earlier chunk.
class ErasingKeystream {
public:
    ErasingKeystream(KeystreamCipher cipher, std::size_t chunkSize);
    ~ErasingKeystream();
    ErasingKeystream(const ErasingKeystream&) = delete;
    ErasingKeystream& operator=(const ErasingKeystream&) = delete;

    // Starts a new chunk under `seed`, which the caller wipes.
    void Rekey(std::span<const unsigned char, KeystreamSeedSize> seed);

    // Overwrites `zeros`, which must hold zero bytes, with output; Rekey first.
    void Generate(std::span<unsigned char> zeros);

    // Output bytes, the kept-back seeds left out, handed out since the last Rekey.
    std::uint64_t SinceRekey() const { return sinceRekey_; }

private:
    void StartChunk(std::span<const unsigned char, KeystreamSeedSize> seed);

    Keystream stream_;
    std::size_t chunkSize_;
    std::size_t chunkLeft_ = 0;
    std::uint64_t sinceRekey_ = 0;
    KeystreamSeed nextSeed_{};
};

} // namespace voxtane
