// Overflows a buffer as a fault in the program would, to show that the flags of the Windows
// programs catch it before the overflowing function returns:
//   stack_smash stack <text>    past a buffer on the stack: the stack protector
//   stack_smash fortify <text>  past a global buffer through memcpy: _FORTIFY_SOURCE
// Either way libssp ends the process; "returned" on standard output means nothing did.
#include <cstdio>
#include <cstring>

namespace {

// Out of line, so that the compiler sees neither the overflow nor the buffer's size.
[[gnu::noinline]] void CopyBytes(char* to, const char* from, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        reinterpret_cast<volatile char*>(to)[i] = from[i];
    }
}

[[gnu::noinline]] int OverflowStack(const char* text)
{
    char buffer[8];
    CopyBytes(buffer, text, std::strlen(text) + 1);
    return buffer[0];
}

char globalBuffer[8];

[[gnu::noinline]] int OverflowFortified(const char* text)
{
    std::memcpy(globalBuffer, text, std::strlen(text) + 1);
    return globalBuffer[0];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: stack_smash stack|fortify <text>\n", stderr);
        return 2;
    }
    const int first = std::strcmp(argv[1], "stack") == 0 ? OverflowStack(argv[2]) : OverflowFortified(argv[2]);
    std::printf("returned %d\n", first);
    return 0;
}
