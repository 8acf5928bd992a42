/*
 * Stands in for Keystream with libcrypto's AES-256-CTR, and sends each Rekey and Generate through
 * CountCall so that a test can make one chosen call throw RandomSourceFailure (Cipher) and can
 * read back every key that was set. Generate encrypts the span in place, so a zeroed span comes
 * out as plain keystream.
 */
#include "FailingKeystream.h"

#include "RandomSourceFailure.h"

#include <openssl/evp.h>

#include <algorithm>

namespace {

void CountCall()
{
    KeystreamFaults& faults = Faults();
    // The count rises before the comparison, so the first call is number 1 and a failAtCall of 0
    // matches no call.
    if (++faults.calls == faults.failAtCall)
        throw voxtane::RandomSourceFailure(voxtane::RandomSourceStep::Cipher, 0);
}

} // namespace

KeystreamFaults& Faults()
{
    static KeystreamFaults faults;
    return faults;
}

namespace voxtane {

Keystream::Keystream(KeystreamCipher cipher) : context_(EVP_CIPHER_CTX_new()), cipher_(cipher) {}

Keystream::~Keystream()
{
    EVP_CIPHER_CTX_free(context_);
}

void Keystream::Rekey(std::span<const unsigned char, KeystreamSeedSize> seed)
{
    CountCall();
    KeystreamSeed key{};
    std::copy(seed.begin(), seed.end(), key.begin());
    Faults().keys.push_back(key);
    EVP_EncryptInit_ex(context_, EVP_aes_256_ctr(), nullptr, seed.data(), seed.data() + 32);
}

void Keystream::Generate(std::span<unsigned char> zeros)
{
    CountCall();
    int written = 0;
    EVP_EncryptUpdate(context_, zeros.data(), &written, zeros.data(), int(zeros.size()));
}

void Keystream::Forget()
{
    EVP_CIPHER_CTX_reset(context_);
}

} // namespace voxtane
