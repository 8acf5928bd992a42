/*
 * Carries out fast key erasure: each fill draws the next seed and then the caller's bytes from one
 * key, then re-keys from that seed and wipes it.
 */
#include "ErasingKeystream.h"

#include "SecureWipe.h"

namespace voxtane {

ErasingKeystream::ErasingKeystream(KeystreamCipher cipher) : stream_(cipher), state_(KeystreamSeedSize) {}

std::span<unsigned char, KeystreamSeedSize> ErasingKeystream::NextState() const
{
    return state_.Bytes().first<KeystreamSeedSize>();
}

void ErasingKeystream::KeyFromNextState()
{
    try {
        stream_.Rekey(NextState());
    } catch (...) {
        Forget();
        throw;
    }
    const auto next = NextState();
    SecureWipe(next.data(), next.size());
    keyed_ = true;
}

void ErasingKeystream::Fill(std::span<unsigned char> zeros)
{
    keyed_ = false;
    try {
        // The next state is drawn first, so its bytes are never among those handed out.
        stream_.Generate(NextState());
        stream_.Generate(zeros);
    } catch (...) {
        Forget();
        throw;
    }
    KeyFromNextState();
    // Counted only once re-keying has succeeded, so a failed fill adds nothing.
    sinceSeed_ += zeros.size();
}

void ErasingKeystream::Forget()
{
    keyed_ = false;
    stream_.Forget();
    const auto next = NextState();
    SecureWipe(next.data(), next.size());
}

} // namespace voxtane
