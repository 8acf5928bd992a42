#include "HandleOutput.h"

#include "WriteError.h"

#include <algorithm>
#include <windows.h>

namespace voxtane {

HandleOutput::HandleOutput(void* handle) : handle_(handle)
{
}

void HandleOutput::Write(std::string_view bytes)
{
    constexpr std::size_t LargestWrite = 1 << 30;
    while (!bytes.empty()) {
        const auto size = static_cast<DWORD>(std::min(bytes.size(), LargestWrite));
        DWORD written = 0;
        if (!WriteFile(handle_, bytes.data(), size, &written, nullptr))
            ThrowWriteError(GetLastError());
        if (written == 0)
            Sleep(1);
        bytes.remove_prefix(written);
    }
}

} // namespace voxtane
