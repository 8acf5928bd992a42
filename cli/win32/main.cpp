// voxtane-gen.exe: the window's generator on the Windows command line.
#include "ConsoleStop.h"
#include "DrawPathChoice.h"
#include "GenProgram.h"
#include "StdOutput.h"
#include "SystemRandomSource.h"
#include "Utf16Text.h"

#include <cstdlib>
#include <cwchar>
#include <exception>
#include <string>
#include <vector>
#include <windows.h>

int wmain(int argc, wchar_t* argv[])
{
    const voxtane::StopFlag& stop = voxtane::CatchConsoleStops();
    // UTF-16 from Windows, so that any character arrives whatever the console's code page.
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(voxtane::Utf16ToUtf8(std::u16string(argv[i], argv[i] + std::wcslen(argv[i]))));
    const auto out = voxtane::OpenStdOutput(STD_OUTPUT_HANDLE);
    const auto err = voxtane::OpenStdOutput(STD_ERROR_HANDLE);
    int status = voxtane::GenExitOutputFailed;
    try {
        // For timing and testing the draw paths on one machine; the window never asks.
        const auto draw = voxtane::ChooseDrawPath(std::getenv(voxtane::DrawPathVariable));
        voxtane::UseDrawPath(draw.path);
        if (!draw.warning.empty())
            err->Write("voxtane-gen: " + draw.warning);
        voxtane::SystemRandomSource random;
        status = voxtane::RunGenProgram(arguments, random, *out, *err, &stop);
    } catch (const std::exception& error) {
        try {
            err->Write(std::string("voxtane-gen: ") + error.what() + "\n");
        } catch (...) {
        }
    }
    // Whatever the run did, a stop that was asked for is how it ends.
    if (const int stopped = stop.load(); stopped != 0)
        return stopped;
    return status;
}
