#include "ConsoleStop.h"

#include <windows.h>

namespace voxtane {

namespace {

constexpr int StoppedStatus = static_cast<int>(STATUS_CONTROL_C_EXIT);
// Windows ends a program 5 s after the console closes (less at shutdown, at least 2 s):
// the run keeps most of that to write its last block.
constexpr DWORD CloseGraceMs = 4000;

StopFlag stopStatus{0};

// Ends the program now, from any thread. Its output has nothing buffered outside the run,
// which holds no lock the end would need.
[[noreturn]] void EndStopped()
{
    TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

// Runs on a thread of its own that Windows starts for each event.
BOOL WINAPI OnConsoleEvent(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        // Ended here rather than by the default handler, which under Wine 8 gives status 0.
        if (stopStatus.exchange(StoppedStatus) != 0)
            EndStopped();
        return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        stopStatus = StoppedStatus;
        // The program ends when this returns. The run ends it sooner once its last line is
        // out; a run stuck on a full pipe ends here with the same status.
        Sleep(CloseGraceMs);
        EndStopped();
    default:
        return FALSE;
    }
}

} // namespace

const StopFlag& CatchConsoleStops()
{
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
    return stopStatus;
}

} // namespace voxtane
