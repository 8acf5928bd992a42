#include "SodiumRandomSource.h"
#include "TestRandomSources.h"

#include <doctest/doctest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

using voxtane::RandomSource;
using voxtane::SodiumRandomSource;

// A forked child shares its parent's buffer and CSPRNG state; its bytes must still be its
// own, both those that were buffered and those made after the buffer ran out.
TEST_CASE("A forked child does not repeat its parent")
{
    SodiumRandomSource random;
    Take(random, 100);

    int pipeEnds[2];
    REQUIRE(pipe(pipeEnds) == 0);
    const pid_t child = fork();
    REQUIRE(child >= 0);
    if (child == 0) {
        close(pipeEnds[0]);
        std::vector<unsigned char> taken = Take(random, 64);
        const std::size_t rest = SodiumRandomSource::BlockSize - 164;
        Take(random, rest);  // the rest of the buffer, then a fresh fill
        const std::vector<unsigned char> fresh = Take(random, 64);
        taken.insert(taken.end(), fresh.begin(), fresh.end());
        const bool written = write(pipeEnds[1], taken.data(), taken.size()) == ssize_t(taken.size());
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::vector<unsigned char> parent = Take(random, 64);
    Take(random, SodiumRandomSource::BlockSize - 164);
    const std::vector<unsigned char> parentFresh = Take(random, 64);

    std::vector<unsigned char> childBytes(128);
    std::size_t got = 0;
    while (got < childBytes.size()) {
        const ssize_t n = read(pipeEnds[0], childBytes.data() + got, childBytes.size() - got);
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    close(pipeEnds[0]);
    int status = 0;
    REQUIRE(waitpid(child, &status, 0) == child);
    REQUIRE_MESSAGE((WIFEXITED(status) && WEXITSTATUS(status) == 0), "the child did not finish its draws");
    REQUIRE(got == childBytes.size());
    CHECK_FALSE(std::equal(parent.begin(), parent.end(), childBytes.begin()));
    CHECK_FALSE(std::equal(parentFresh.begin(), parentFresh.end(), childBytes.begin() + 64));
}
