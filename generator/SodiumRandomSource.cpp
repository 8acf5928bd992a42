#include "SodiumRandomSource.h"

#include <sodium.h>

#include <pthread.h>

#include <atomic>
#include <stdexcept>

namespace voxtane {

namespace {

// Forks this process has made, as its children count them: a child's first act is to
// raise it, so a source can tell that its buffered bytes are also its parent's.
std::atomic<std::uint64_t> forks{0};

void CountFork()
{
    forks.fetch_add(1, std::memory_order_relaxed);
}

// Selects libsodium's internal generator before the first initialisation. The default
// backend asks the kernel for every 256 bytes, some 5,400 system calls for the largest
// batch. The internal one is ChaCha20 keyed from the kernel's getrandom, re-keyed from
// its own output after every call, so earlier output cannot be recovered from its state;
// in a forked child it refuses to run (it aborts) until it is stirred. The choice holds
// for the whole process, which is why it precedes sodium_init(); nothing else in the
// program uses libsodium.
void InitialiseSodiumOnce()
{
    static const bool initialised = [] {
        randombytes_set_implementation(&randombytes_internal_implementation);
        return sodium_init() >= 0 && pthread_atfork(nullptr, nullptr, CountFork) == 0;
    }();
    if (!initialised)
        throw std::runtime_error("libsodium could not be initialised");
}

} // namespace

SodiumRandomSource::SodiumRandomSource()
{
    InitialiseSodiumOnce();
}

bool SodiumRandomSource::Stale() const
{
    return forkCount_ != forks.load(std::memory_order_relaxed);
}

void SodiumRandomSource::Fill(std::span<unsigned char> buffer)
{
    const std::uint64_t seen = forks.load(std::memory_order_relaxed);
    if (forkCount_ != seen) {
        // A forked child: the CSPRNG's state is a copy of the parent's, so it is replaced
        // from the kernel before the buffer is filled again.
        randombytes_stir();
        forkCount_ = seen;
    }
    randombytes_buf(buffer.data(), buffer.size());
}

} // namespace voxtane
