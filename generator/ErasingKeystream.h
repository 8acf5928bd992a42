#pragma once

#include "Keystream.h"
#include "SecretPages.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace voxtane {

// A keystream that erases each key as soon as it has made its fill, as OpenBSD's
// arc4random does. A fill takes, from one key's keystream, first the next key and counter
// block (KeystreamSeedSize bytes), then the bytes asked for; the cipher is then re-keyed
// with the first part, which is wiped. So the key held between fills has made nothing that
// was handed out, and what it will make can be worked out from it: fast key erasure
// protects the past, not the future. The next state is held on secret pages; libcrypto
// keeps the key schedule in its own heap.
class ErasingKeystream {
public:
    explicit ErasingKeystream(KeystreamCipher cipher);
    ErasingKeystream(const ErasingKeystream&) = delete;
    ErasingKeystream& operator=(const ErasingKeystream&) = delete;

    // Starts from a fresh seed that `supply` writes into the next state's place; the seed is
    // wiped once the cipher holds it. A supply that throws, or a cipher that fails, leaves
    // the stream unkeyed and wiped.
    template <typename Supply>
    void Seed(Supply&& supply)
    {
        Forget();
        const std::span<unsigned char, KeystreamSeedSize> seed = NextState();
        try {
            supply(seed);
        } catch (...) {
            Forget();
            throw;
        }
        KeyFromNextState();
        sinceSeed_ = 0;
    }

    // Overwrites `zeros`, which must hold zero bytes, with output, and moves on to the next
    // key. Only when Keyed(). Nothing of a fill that fails is kept: the stream is unkeyed
    // and wiped, and the caller wipes `zeros`.
    void Fill(std::span<unsigned char> zeros);

    // Wipes the key and the next state; Seed before the next Fill.
    void Forget();

    bool Keyed() const { return keyed_; }
    // Output bytes handed out since the last Seed.
    std::uint64_t SinceSeed() const { return sinceSeed_; }

private:
    std::span<unsigned char, KeystreamSeedSize> NextState() const;
    void KeyFromNextState();

    Keystream stream_;
    SecretPages state_;
    bool keyed_ = false;
    std::uint64_t sinceSeed_ = 0;
};

} // namespace voxtane
