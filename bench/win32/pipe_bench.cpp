// pipe_bench.exe MODE RUNS BUFFER READ PROGRAM [ARGUMENTS...]: starts PROGRAM
// (voxtane-gen.exe) RUNS times with its standard output on a pipe of BUFFER bytes that this
// program reads as fast as it can, READ bytes at a time, and prints the median wall and CPU seconds of the runs. MODE is "wait" (a
// blocking pipe), "nowait" (the pipe's write end in no-wait mode, so that a full pipe takes
// nothing and the program has to wait by itself) or "both": the two in turn, with the
// ratios no-wait / wait pair by pair. Each run's output must be whole lines of one length,
// as many in every run; otherwise the figures mean nothing and it fails with status 1.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Figures {
    double wall = 0;  // seconds from start to exit
    double cpu = 0;   // the program's user and kernel seconds
};

struct Output {
    unsigned long long lines = 0;
    bool whole = true;  // every line as long as the first, and the output ends on a line end
};

double Seconds(const FILETIME& time)
{
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return static_cast<double>(value.QuadPart) / 1e7;
}

// Follows the lines as they arrive, in blocks that may cut them anywhere.
class LineCheck {
public:
    void Take(const char* bytes, DWORD size)
    {
        for (DWORD i = 0; i < size; ++i) {
            if (bytes[i] != '\n') {
                ++current_;
                continue;
            }
            if (output_.lines == 0)
                length_ = current_;
            else if (current_ != length_)
                output_.whole = false;
            ++output_.lines;
            current_ = 0;
        }
    }
    Output Result() const
    {
        Output output = output_;
        if (current_ != 0)
            output.whole = false;
        return output;
    }

private:
    Output output_;
    unsigned long long length_ = 0;
    unsigned long long current_ = 0;
};

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "pipe_bench: %s (Windows error %lu)\n", what, GetLastError());
    std::exit(1);
}

Figures RunOnce(const std::wstring& commandLine, DWORD buffer, DWORD readSize, bool noWait, Output& output)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, buffer))
        Fail("CreatePipe");
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    if (noWait) {
        DWORD mode = PIPE_READMODE_BYTE | PIPE_NOWAIT;
        if (!SetNamedPipeHandleState(writeEnd, &mode, nullptr, nullptr))
            Fail("SetNamedPipeHandleState");
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    std::wstring line = commandLine;
    LARGE_INTEGER frequency;
    LARGE_INTEGER start;
    LARGE_INTEGER end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        Fail("CreateProcessW");
    CloseHandle(writeEnd);
    CloseHandle(process.hThread);

    LineCheck check;
    std::vector<char> chunk(readSize);
    DWORD got = 0;
    while (ReadFile(readEnd, chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr) && got > 0)
        check.Take(chunk.data(), got);
    WaitForSingleObject(process.hProcess, INFINITE);
    QueryPerformanceCounter(&end);
    CloseHandle(readEnd);

    FILETIME created;
    FILETIME exited;
    FILETIME kernel;
    FILETIME user;
    if (!GetProcessTimes(process.hProcess, &created, &exited, &kernel, &user))
        Fail("GetProcessTimes");
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    if (status != 0) {
        std::fprintf(stderr, "pipe_bench: the program ended with status %lu\n", status);
        std::exit(1);
    }
    output = check.Result();
    return {static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart),
            Seconds(kernel) + Seconds(user)};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// An argument for CreateProcessW's command line, quoted as the program's own parser reads it.
std::wstring Quoted(const wchar_t* argument)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t* c = argument; *c; ++c) {
        if (*c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(*c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += *c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: pipe_bench wait|nowait|both RUNS BUFFER READ PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::wstring mode = argv[1];
    const int runs = std::max(1, _wtoi(argv[2]));
    const auto buffer = static_cast<DWORD>(_wtoi(argv[3]));
    const auto readSize = static_cast<DWORD>(std::max(1, _wtoi(argv[4])));
    std::wstring commandLine;
    for (int i = 5; i < argc; ++i)
        commandLine += (i > 5 ? L" " : L"") + Quoted(argv[i]);

    std::vector<bool> kinds;  // no-wait or not, in the order they run
    if (mode == L"wait" || mode == L"both")
        kinds.push_back(false);
    if (mode == L"nowait" || mode == L"both")
        kinds.push_back(true);
    if (kinds.empty()) {
        std::fprintf(stderr, "pipe_bench: MODE is wait, nowait or both\n");
        return 2;
    }

    std::vector<Figures> figures[2];
    unsigned long long lines = 0;
    for (int run = 0; run < runs; ++run) {
        for (const bool noWait : kinds) {
            Output output;
            figures[noWait].push_back(RunOnce(commandLine, buffer, readSize, noWait, output));
            if (!output.whole || output.lines == 0 || (lines != 0 && output.lines != lines)) {
                std::fprintf(stderr, "pipe_bench: %s run %d gave %llu lines%s\n", noWait ? "no-wait" : "blocking",
                             run + 1, output.lines, output.whole ? "" : ", not all whole");
                return 1;
            }
            lines = output.lines;
        }
    }

    std::printf("%llu whole lines a run, %d runs each, pipe of %lu bytes read %lu at a time; medians:\n", lines,
                runs, buffer, readSize);
    for (const bool noWait : kinds) {
        std::vector<double> wall;
        std::vector<double> cpu;
        for (const Figures& run : figures[noWait]) {
            wall.push_back(run.wall);
            cpu.push_back(run.cpu);
        }
        std::printf("  %-8s wall %8.3f s   cpu %8.3f s\n", noWait ? "no-wait" : "blocking", Median(wall), Median(cpu));
    }
    if (kinds.size() == 2) {
        std::vector<double> wall;
        std::vector<double> cpu;
        for (int run = 0; run < runs; ++run) {
            wall.push_back(figures[1][run].wall / figures[0][run].wall);
            cpu.push_back(figures[1][run].cpu / std::max(figures[0][run].cpu, 1e-3));
        }
        std::printf("  no-wait / blocking: wall %.2f, cpu %.2f\n", Median(wall), Median(cpu));
    }
    return 0;
}
