#pragma once

#include <cstdint>

namespace voxtane {

// Tells a process that is a copy of the one that armed the watch: a child, whatever made it
// (fork(), _Fork(), syscall(SYS_fork), clone() without CLONE_VM). The watch is a flag alone
// on a page the kernel wipes in every child (MADV_WIPEONFORK, Linux 4.14 on). Where madvise
// refuses that, a count of forks raised by pthread_atfork stands in, which only fork()
// raises. Linux only: Windows makes no copies of a process.
class ForkWatch {
public:
    // Throws std::system_error with the system's code when neither way can be set up.
    ForkWatch();
    ~ForkWatch();
    ForkWatch(const ForkWatch&) = delete;
    ForkWatch& operator=(const ForkWatch&) = delete;

    // From now on this process is the one the watch belongs to.
    void Arm();
    // True in a copy of the process that armed the watch last, and before the first Arm().
    bool InCopy() const;

    // True when the page flag is in use, not the fork count.
    bool WipesOnFork() const { return wipesOnFork_; }
    // The page of the flag, for a look at its flags.
    const void* FlagPage() const { return const_cast<const unsigned char*>(flag_); }

private:
    volatile unsigned char* flag_ = nullptr;
    bool wipesOnFork_ = false;
    std::uint64_t armedAtFork_ = 0;
};

} // namespace voxtane
