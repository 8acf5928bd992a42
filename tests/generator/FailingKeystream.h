#pragma once

#include "Keystream.h"

#include <vector>

// A test double of Keystream, linked in place of the real one: libcrypto's keystream, but
// the call numbered `failAtCall` (Rekey and Generate counted from 1) fails as libcrypto
// would, with RandomSourceFailure (Cipher). Every key the source sets is recorded.
struct KeystreamFaults {
    int failAtCall = 0;  // 0: none fails
    int calls = 0;
    std::vector<voxtane::KeystreamSeed> keys;
};

KeystreamFaults& Faults();
