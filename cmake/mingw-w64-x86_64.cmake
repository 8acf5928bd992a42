# Cross-builds Voxtane for 64-bit Windows with Debian's MinGW-w64 GCC:
#   cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The -posix compilers give std::thread and friends over winpthread; the win32 ones lack them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VOXTANE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VOXTANE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VOXTANE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VOXTANE_MINGW_TRIPLET}-windres)
set(CMAKE_OBJDUMP ${VOXTANE_MINGW_TRIPLET}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${VOXTANE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libstdc++, libgcc and winpthread go into each program, so that a program needs only the
# DLLs that come with Windows.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
