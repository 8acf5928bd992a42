#include "ErasingKeystream.h"

#include "SecureWipe.h"

#include <algorithm>

namespace voxtane {

ErasingKeystream::ErasingKeystream(KeystreamCipher cipher, std::size_t chunkSize)
    : stream_(cipher), chunkSize_(chunkSize)
{
}

ErasingKeystream::~ErasingKeystream()
{
    SecureWipe(nextSeed_.data(), nextSeed_.size());
}

void ErasingKeystream::Rekey(std::span<const unsigned char, KeystreamSeedSize> seed)
{
    StartChunk(seed);
    sinceRekey_ = 0;
}

void ErasingKeystream::StartChunk(std::span<const unsigned char, KeystreamSeedSize> seed)
{
    stream_.Rekey(seed);
    SecureWipe(nextSeed_.data(), nextSeed_.size());
    stream_.Generate(nextSeed_);
    chunkLeft_ = chunkSize_;
}

void ErasingKeystream::Generate(std::span<unsigned char> zeros)
{
    while (!zeros.empty()) {
        if (chunkLeft_ == 0)
            StartChunk(nextSeed_);
        const std::size_t size = std::min(chunkLeft_, zeros.size());
        stream_.Generate(zeros.first(size));
        zeros = zeros.subspan(size);
        chunkLeft_ -= size;
        sinceRekey_ += size;
    }
}

} // namespace voxtane
