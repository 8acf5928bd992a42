#include "SecretPages.h"

#include "SecureWipe.h"

#include <windows.h>

#include <new>

namespace voxtane {

// Windows has no flag that keeps pages out of a dump; a lock keeps them out of the page file.
SecretPages::SecretPages(std::size_t size) : size_(size)
{
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const std::size_t page = system.dwPageSize;
    mapped_ = (size + page - 1) / page * page;
    void* pages = VirtualAlloc(nullptr, mapped_, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (pages == nullptr)
        throw std::bad_alloc();
    data_ = static_cast<unsigned char*>(pages);
    locked_ = VirtualLock(pages, mapped_) != 0;
}

SecretPages::~SecretPages()
{
    SecureWipe(data_, mapped_);
    if (locked_)
        VirtualUnlock(data_, mapped_);
    VirtualFree(data_, 0, MEM_RELEASE);
}

} // namespace voxtane
