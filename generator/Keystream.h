#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

struct evp_cipher_ctx_st;

namespace voxtane {

// The stream ciphers that libcrypto runs at full speed on this kind of processor.
enum class KeystreamCipher { ChaCha20, Aes256Ctr };

// What starts a keystream: the 32-byte key, then the 16-byte initial counter block (for
// ChaCha20 its block counter and nonce).
inline constexpr std::size_t KeystreamSeedSize = 48;
using KeystreamSeed = std::array<unsigned char, KeystreamSeedSize>;

// A cipher's keystream from OpenSSL's libcrypto: its encryption of zero bytes in counter
// mode, continued from call to call until the next seed. libcrypto keeps the key schedule
// and the counter in its own heap. Every failure throws RandomSourceFailure (Cipher, with
// libcrypto's packed error code or 0).
class Keystream {
public:
    explicit Keystream(KeystreamCipher cipher);
    ~Keystream();
    Keystream(const Keystream&) = delete;
    Keystream& operator=(const Keystream&) = delete;

    // Starts the keystream of `seed` from its beginning; the previous key's state is
    // overwritten by the new one.
    void Rekey(std::span<const unsigned char, KeystreamSeedSize> seed);

    // Overwrites `zeros`, which must hold zero bytes, with the next bytes of the keystream.
    void Generate(std::span<unsigned char> zeros);

    // Clears the key schedule and the counter; Rekey before the next Generate.
    void Forget();

private:
    evp_cipher_ctx_st* context_;
    KeystreamCipher cipher_;
};

} // namespace voxtane
