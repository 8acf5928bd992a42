// bytes_only.exe N: draws N random bytes from BCryptGenRandom, 64 KiB at a time as
// voxtane-gen.exe's random source does, and does nothing else with them: the time a
// generator that draws as many bytes cannot beat.
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <windows.h>
#include <bcrypt.h>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bytes_only N\n");
        return 2;
    }
    constexpr unsigned long long BlockSize = 64 * 1024;
    std::vector<unsigned char> block(BlockSize);
    unsigned long long left = std::strtoull(argv[1], nullptr, 10);
    while (left > 0) {
        const ULONG size = static_cast<ULONG>(left < BlockSize ? left : BlockSize);
        if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, block.data(), size, BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
            std::fprintf(stderr, "bytes_only: BCryptGenRandom failed\n");
            return 1;
        }
        left -= size;
    }
    return 0;
}
