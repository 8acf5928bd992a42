// voxtane-gen.exe: the window's generator on the Windows command line.
#include "ConsoleStop.h"
#include "DrawPathChoice.h"
#include "GenProgram.h"
#include "StdOutput.h"
#include "SystemRandomSource.h"
#include "UserLanguage.h"
#include "Utf16Text.h"

#include <cstdlib>
#include <cwchar>
#include <exception>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// A variable of the environment as UTF-8, read as UTF-16 as the arguments are, so that it
// reads the same whatever the ANSI code page.
std::optional<std::string> EnvironmentVariable(const char* name)
{
    const wchar_t* value = _wgetenv(voxtane::Utf8ToWide(name).c_str());
    if (value == nullptr)
        return std::nullopt;
    return voxtane::WideToUtf8(value);
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    const voxtane::StopFlag& stop = voxtane::CatchConsoleStops();
    // UTF-16 from Windows, so that any character arrives whatever the console's code page.
    std::vector<voxtane::GenArgument> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(voxtane::ArgumentFromUtf16(std::u16string(argv[i], argv[i] + std::wcslen(argv[i]))));
    const auto out = voxtane::OpenStdOutput(STD_OUTPUT_HANDLE);
    const auto err = voxtane::OpenStdOutput(STD_ERROR_HANDLE);
    int status = voxtane::GenExitOutputFailed;
    try {
        // For timing and testing the draw paths on one machine; the window never asks.
        const auto requested = EnvironmentVariable(voxtane::DrawPathVariable);
        const auto draw = voxtane::ChooseDrawPath(requested ? requested->c_str() : nullptr);
        voxtane::UseDrawPath(draw.path);
        if (!draw.warning.empty())
            err->Write("voxtane-gen: " + draw.warning);
        voxtane::SystemRandomSource random;
        status = voxtane::RunGenProgram(arguments, voxtane::CatalogueFor(voxtane::ThisUserLanguage()), random,
                                        *out, *err, &stop);
    } catch (const voxtane::RandomSourceFailure& failure) {
        // The source could not even be set up.
        status = voxtane::ReportRandomSourceFailure(failure, voxtane::CatalogueFor(voxtane::ThisUserLanguage()), *err);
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
