#include "Keystream.h"

#include "RandomSourceFailure.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>

namespace voxtane {

namespace {

const EVP_CIPHER* CipherOf(KeystreamCipher cipher)
{
    return cipher == KeystreamCipher::ChaCha20 ? EVP_chacha20() : EVP_aes_256_ctr();
}

constexpr std::size_t KeyBytes = 32;
static_assert(KeystreamSeedSize == KeyBytes + 16, "a seed is a key and a counter block");

// The first error libcrypto queued for this thread; the rest are dropped with it, so that
// the next failure reports its own.
[[noreturn]] void Fail()
{
    const unsigned long error = ERR_get_error();
    ERR_clear_error();
    throw RandomSourceFailure(RandomSourceStep::Cipher, error);
}

} // namespace

Keystream::Keystream(KeystreamCipher cipher) : context_(EVP_CIPHER_CTX_new()), cipher_(cipher)
{
    if (!context_)
        Fail();
}

Keystream::~Keystream()
{
    // Frees the cipher's state after clearing it, key schedule included.
    EVP_CIPHER_CTX_free(context_);
}

void Keystream::Rekey(std::span<const unsigned char, KeystreamSeedSize> seed)
{
    // Only the first seed after a Forget() names the cipher: a later one reuses the context
    // as it stands, which costs a key set-up and no look-up of the cipher.
    const EVP_CIPHER* cipher = EVP_CIPHER_CTX_get0_cipher(context_) ? nullptr : CipherOf(cipher_);
    if (EVP_EncryptInit_ex(context_, cipher, nullptr, seed.data(), seed.data() + KeyBytes) != 1)
        Fail();
}

void Keystream::Generate(std::span<unsigned char> zeros)
{
    while (!zeros.empty()) {
        const int size = static_cast<int>(std::min<std::size_t>(zeros.size(), INT_MAX / 2));
        int written = 0;
        if (EVP_EncryptUpdate(context_, zeros.data(), &written, zeros.data(), size) != 1 || written != size)
            Fail();
        zeros = zeros.subspan(static_cast<std::size_t>(size));
    }
}

void Keystream::Forget()
{
    // Clears and frees the cipher's state; the context stays for the next key.
    EVP_CIPHER_CTX_reset(context_);
}

} // namespace voxtane
