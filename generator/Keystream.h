#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

struct evp_cipher_ctx_st;

namespace voxtane {

// The stream ciphers that libcrypto runs at full speed on this kind of processor.
enum class KeystreamCipher { ChaCha20, Aes256Ctr };

inline constexpr std::size_t KeystreamKeySize = 32;
using KeystreamKey = std::array<unsigned char, KeystreamKeySize>;

// A cipher's keystream from OpenSSL's libcrypto: its encryption of zero bytes under a key,
// from a zero nonce and counter, continued from call to call until the next key.
class Keystream {
public:
    // Throws std::runtime_error when libcrypto cannot set the cipher up.
    explicit Keystream(KeystreamCipher cipher);
    ~Keystream();
    Keystream(const Keystream&) = delete;
    Keystream& operator=(const Keystream&) = delete;

    // Starts the keystream of `key` from its beginning; the previous key's state is gone.
    void Rekey(std::span<const unsigned char, KeystreamKeySize> key);

    // Overwrites `zeros`, which must hold zero bytes, with the next bytes of the keystream.
    void Generate(std::span<unsigned char> zeros);

private:
    evp_cipher_ctx_st* context_;
    KeystreamCipher cipher_;
};

// A keystream with fast key erasure, as the Linux kernel runs its generator: every key
// makes one chunk, whose first KeystreamKeySize bytes are kept back as the key of the next
// chunk and the rest handed out. Once a chunk is done its key is overwritten, so the
// state held afterwards does not give away any earlier chunk.
class ErasingKeystream {
public:
    ErasingKeystream(KeystreamCipher cipher, std::size_t chunkSize);
    ~ErasingKeystream();
    ErasingKeystream(const ErasingKeystream&) = delete;
    ErasingKeystream& operator=(const ErasingKeystream&) = delete;

    // Starts a new chunk under `key`, which the caller wipes.
    void Rekey(std::span<const unsigned char, KeystreamKeySize> key);

    // Overwrites `zeros`, which must hold zero bytes, with output; Rekey first.
    void Generate(std::span<unsigned char> zeros);

    // Output bytes, the kept-back keys left out, handed out since the last Rekey.
    std::uint64_t SinceRekey() const { return sinceRekey_; }

private:
    void StartChunk(std::span<const unsigned char, KeystreamKeySize> key);

    Keystream stream_;
    std::size_t chunkSize_;
    std::size_t chunkLeft_ = 0;
    std::uint64_t sinceRekey_ = 0;
    KeystreamKey nextKey_{};
};

} // namespace voxtane
