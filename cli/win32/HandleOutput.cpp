#include "HandleOutput.h"

#include "NoWaitPacing.h"
#include "WriteError.h"

#include <windows.h>

namespace voxtane {

HandleOutput::HandleOutput(void* handle) : handle_(handle), pacing_(1 << 30)
{
}

void HandleOutput::Write(std::string_view bytes)
{
    // Every byte goes out before the call returns, so the block's lines stay whole.
    while (!bytes.empty()) {
        const auto size = static_cast<DWORD>(pacing_.Piece(bytes.size()));
        DWORD written = 0;
        if (!WriteFile(handle_, bytes.data(), size, &written, nullptr))
            ThrowWriteError(GetLastError());
        bytes.remove_prefix(written);
        const NoWaitPacing::Pause pause = pacing_.AfterWrite(size, written);
        if (pause.Yield)
            SwitchToThread();
        else if (pause.SleepMs > 0)
            Sleep(pause.SleepMs);
    }
}

} // namespace voxtane
