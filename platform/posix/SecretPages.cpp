/*
 * Holds secret bytes in whole pages of their own, rounded up from the size asked (5000 bytes with
 * 4096-byte pages map 8192). They are kept out of core dumps and locked in memory where allowed,
 * and the destructor wipes every mapped byte before unmapping.
 */
#include "SecretPages.h"

#include "SecureWipe.h"

#include <sys/mman.h>
#include <unistd.h>

#include <new>

namespace voxtane {

SecretPages::SecretPages(std::size_t size) : size_(size)
{
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    mapped_ = (size + page - 1) / page * page;
    void* pages = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    data_ = static_cast<unsigned char*>(pages);
    // Both are protection beyond the pages' use: a kernel without them still serves.
    madvise(pages, mapped_, MADV_DONTDUMP);
    locked_ = mlock(pages, mapped_) == 0;
}

SecretPages::~SecretPages()
{
    SecureWipe(data_, mapped_);
    if (locked_)
        munlock(data_, mapped_);
    munmap(data_, mapped_);
}

} // namespace voxtane
