#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace voxtane {

// The part of the random source that failed.
enum class RandomSourceStep {
    Seed,       // the system gave no seed (getrandom, BCryptGenRandom)
    Cipher,     // libcrypto could not set up or run the keystream
    ForkWatch,  // the source could not arrange to notice a forked child
};

// Thrown when the random source cannot hand out bytes. It says what failed and carries the
// system's own error code (errno on Linux, the NTSTATUS on Windows, libcrypto's packed error
// for the cipher; 0 when the system gave none), and no text meant for users: each program
// words the failure in its own language. what() is an engineer's one-line summary.
class RandomSourceFailure : public std::runtime_error {
public:
    RandomSourceFailure(RandomSourceStep step, std::uint64_t systemCode)
        : std::runtime_error(Summary(step, systemCode)), step_(step), systemCode_(systemCode)
    {
    }

    RandomSourceStep Step() const noexcept { return step_; }
    std::uint64_t SystemCode() const noexcept { return systemCode_; }

private:
    static std::string Summary(RandomSourceStep step, std::uint64_t systemCode)
    {
        const char* what = step == RandomSourceStep::Seed     ? "seed"
                           : step == RandomSourceStep::Cipher ? "cipher"
                                                              : "fork watch";
        return std::string("random source failed: ") + what + ", system code "
               + std::to_string(systemCode);
    }

    RandomSourceStep step_;
    std::uint64_t systemCode_;
};

} // namespace voxtane
