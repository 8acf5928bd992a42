#pragma once

#include <cstddef>
#include <span>

namespace voxtane {

// Whole pages of their own, apart from the heap, for a random source's secrets: its next
// key and counter block and its buffered bytes. On Linux they are left out of core dumps
// (MADV_DONTDUMP); on both systems they are locked in memory where the system's limit
// allows (mlock, VirtualLock), so that they are never written to swap. A lock the system
// refuses is left out quietly: the pages then work as any others. Zeros at first; wiped as
// they are given back.
class SecretPages {
public:
    // Throws std::bad_alloc when the system gives no pages.
    explicit SecretPages(std::size_t size);
    ~SecretPages();
    SecretPages(const SecretPages&) = delete;
    SecretPages& operator=(const SecretPages&) = delete;

    std::span<unsigned char> Bytes() const { return {data_, size_}; }
    bool Locked() const { return locked_; }

private:
    unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mapped_ = 0;  // whole pages
    bool locked_ = false;
};

} // namespace voxtane
