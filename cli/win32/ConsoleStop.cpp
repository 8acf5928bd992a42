#include "ConsoleStop.h"

#include <windows.h>

namespace voxtane {

namespace {

constexpr int StoppedStatus = static_cast<int>(STATUS_CONTROL_C_EXIT);
// Windows ends a program 5 s after the console closes (less at shutdown, at least 2 s):
// the run keeps most of that to write its last block.
constexpr DWORD CloseGraceMs = 4000;

StopFlag stopStatus{0};

// Runs on a thread of its own that Windows starts for each event.
BOOL WINAPI OnConsoleEvent(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        // Not handled the second time: the default handler ends the program at once.
        return stopStatus.exchange(StoppedStatus) == 0;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        stopStatus = StoppedStatus;
        // The program ends when this returns. The run ends it sooner once its last line is
        // out; a run stuck on a full pipe ends here with the same status.
        Sleep(CloseGraceMs);
        TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
        return TRUE;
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
