// Put before the C library with LD_PRELOAD: getrandom fails as on a kernel without it.
#include <cerrno>
#include <cstddef>
#include <sys/types.h>

extern "C" ssize_t getrandom(void*, std::size_t, unsigned int)
{
    errno = ENOSYS;
    return -1;
}
