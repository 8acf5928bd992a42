/*
 * Wraps a standard stream's handle in the output channel that suits it.
 */
#include "StdOutput.h"

#include "ConsoleOutput.h"
#include "HandleOutput.h"

#include <windows.h>

namespace voxtane {

std::unique_ptr<OutputChannel> OpenStdOutput(unsigned long stream)
{
    HANDLE handle = GetStdHandle(stream);
    DWORD mode = 0;
    // Only a console has a console mode to read; a file or pipe fails this test and gets UTF-8
    // bytes.
    if (GetConsoleMode(handle, &mode))
        return std::make_unique<ConsoleOutput>(handle);
    return std::make_unique<HandleOutput>(handle);
}

} // namespace voxtane
