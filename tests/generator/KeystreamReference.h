#pragma once

#include "Keystream.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

// The AES-256-CTR keystream of a seed (32-byte key, 16-byte counter block), straight from
// libcrypto and apart from the program's own classes: what the tests hold the source to.
inline std::vector<unsigned char> ReferenceKeystream(const voxtane::KeystreamSeed& seed, std::size_t count)
{
    std::vector<unsigned char> bytes(count);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int written = 0;
    const bool done = context && EVP_EncryptInit_ex(context, EVP_aes_256_ctr(), nullptr, seed.data(), seed.data() + 32) == 1
                      && EVP_EncryptUpdate(context, bytes.data(), &written, bytes.data(), int(count)) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!done)
        throw std::runtime_error("libcrypto could not make the reference keystream");
    return bytes;
}

// The layout of a fill: the first KeystreamSeedSize bytes of a key's keystream are the next
// key and counter block, the next BufferedRandomSource::BlockSize bytes the buffer.
inline voxtane::KeystreamSeed NextStateOf(const voxtane::KeystreamSeed& seed)
{
    const std::vector<unsigned char> stream = ReferenceKeystream(seed, voxtane::KeystreamSeedSize);
    voxtane::KeystreamSeed next{};
    std::copy(stream.begin(), stream.end(), next.begin());
    return next;
}

// The first `count` bytes a fill under `seed` hands out.
inline std::vector<unsigned char> FillOf(const voxtane::KeystreamSeed& seed, std::size_t count)
{
    std::vector<unsigned char> stream = ReferenceKeystream(seed, voxtane::KeystreamSeedSize + count);
    stream.erase(stream.begin(), stream.begin() + voxtane::KeystreamSeedSize);
    return stream;
}
