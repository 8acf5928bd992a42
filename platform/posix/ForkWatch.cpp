/*
 * Tells whether the running process is a forked copy of the one that called Arm. Arm sets a flag
 * in a private anonymous page, which MADV_WIPEONFORK zeroes in a child. Where the kernel refuses
 * that advice, a pthread_atfork child handler raises a counter in each child, and Arm records its
 * value. Before Arm, InCopy reports true, since the new page reads zero.
 */
#include "ForkWatch.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

namespace voxtane {

namespace {

// Forks this process has made, as its children count them: a child's first act is to
// raise it. Only for kernels that refuse MADV_WIPEONFORK.
std::atomic<std::uint64_t> forks{0};

void CountFork()
{
    forks.fetch_add(1, std::memory_order_relaxed);
}

void CountForksOnce()
{
    // Registered once per process, however many watches exist; a failed registration is kept and
    // rethrown on every later call.
    static const int error = pthread_atfork(nullptr, nullptr, CountFork);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "pthread_atfork");
}

} // namespace

ForkWatch::ForkWatch()
{
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* flagPage = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (flagPage == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "mmap");
    flag_ = static_cast<volatile unsigned char*>(flagPage);
    wipesOnFork_ = madvise(flagPage, page, MADV_WIPEONFORK) == 0;
    if (!wipesOnFork_) {
        try {
            CountForksOnce();
        } catch (...) {
            munmap(flagPage, page);
            throw;
        }
    }
}

ForkWatch::~ForkWatch()
{
    munmap(const_cast<unsigned char*>(flag_), static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
}

void ForkWatch::Arm()
{
    *flag_ = 1;
    armedAtFork_ = forks.load(std::memory_order_relaxed);
}

bool ForkWatch::InCopy() const
{
    if (wipesOnFork_)
        return *flag_ == 0;
    return *flag_ == 0 || armedAtFork_ != forks.load(std::memory_order_relaxed);
}

} // namespace voxtane
