// voxtane-gen.exe on a console: what it shows there, and how console events end it.
#include "GenConsoleChild.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <string>
#include <windows.h>

namespace {

// A console of the test's own: CTest hands the test pipes, and console events and screen
// text need a console.
class OwnConsole {
public:
    OwnConsole()
    {
        FreeConsole();
        ok_ = AllocConsole() != FALSE;
    }
    ~OwnConsole() { FreeConsole(); }
    bool Ok() const { return ok_; }

private:
    bool ok_ = false;
};

// A file the child writes and the test reads back.
class TempOutput {
public:
    TempOutput()
    {
        wchar_t folder[MAX_PATH];
        GetTempPathW(MAX_PATH, folder);
        GetTempFileNameW(folder, L"vox", 0, name_);
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        handle_ = CreateFileW(name_, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    ~TempOutput()
    {
        CloseHandle(handle_);
        DeleteFileW(name_);
    }
    HANDLE Handle() const { return handle_; }

    std::string Read() const
    {
        HANDLE reader = CreateFileW(name_, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        std::string bytes;
        char chunk[65536];
        DWORD got = 0;
        while (ReadFile(reader, chunk, sizeof chunk, &got, nullptr) && got > 0)
            bytes.append(chunk, got);
        CloseHandle(reader);
        return bytes;
    }

    // Until the child has written something: its handler is in place by then.
    bool WaitForBytes() const
    {
        for (int i = 0; i < 3000; ++i) {
            LARGE_INTEGER size{};
            if (GetFileSizeEx(handle_, &size) && size.QuadPart > 0)
                return true;
            Sleep(10);
        }
        return false;
    }

private:
    wchar_t name_[MAX_PATH]{};
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// Every line has `length` characters and the output ends on a line end.
bool WholeLines(const std::string& out, std::size_t length)
{
    if (out.empty() || out.back() != '\n')
        return false;
    std::size_t start = 0;
    for (std::size_t end = out.find('\n'); end != std::string::npos; end = out.find('\n', start)) {
        if (end - start != length)
            return false;
        start = end + 1;
    }
    return true;
}

constexpr DWORD StoppedStatus = STATUS_CONTROL_C_EXIT;

// What voxtane-gen.exe wrote to a file, both streams, and how it ended.
struct FileRun {
    DWORD status = STILL_ACTIVE;
    std::string output;
};

FileRun RunToFile(const std::wstring& arguments)
{
    TempOutput out;
    GenConsoleChild gen(arguments, out.Handle());
    REQUIRE(gen.Started());
    FileRun run;
    run.status = gen.WaitAtMost(60000);
    run.output = out.Read();
    return run;
}

} // namespace

// The command line as Windows hands it over, in UTF-16, where a surrogate may stand alone.
TEST_CASE("an unpaired surrogate in an argument is named as one, with status 2")
{
    const std::wstring lead(1, wchar_t(0xD800));
    const std::wstring trail(1, wchar_t(0xDC00));
    struct Row {
        const char* name;
        std::wstring arguments;
        std::string message;
    };
    const Row rows[] = {
        {"in the pattern", L"-p X" + lead, "the pattern: unpaired surrogate U+D800 is not a character"},
        {"in a stray argument", L"-n 2 " + trail + L"x", "argument 3: unpaired surrogate U+DC00 is not a character"},
        {"a pair is one character", L"-p X\U0001F600", "the pattern: '😀' (U+1F600) is not a code page 932 character"},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        const FileRun run = RunToFile(row.arguments);
        CHECK(run.status == 2);
        CHECK(run.output == "voxtane-gen: " + row.message + "\nTry 'voxtane-gen --help' for more information.\n");
    }
}

// The Linux build shows the variable's bytes; here the same UTF-8 bytes, not the ANSI code page's.
TEST_CASE("VOXTANE_DRAW is read as UTF-16 and shown as its UTF-8 bytes")
{
    REQUIRE(SetEnvironmentVariableW(L"VOXTANE_DRAW", L"\u00E9"));
    const FileRun run = RunToFile(L"-l 4 -n 1");
    SetEnvironmentVariableW(L"VOXTANE_DRAW", nullptr);
    CHECK(run.status == 0);
    const std::string message = "voxtane-gen: VOXTANE_DRAW=\\xC3\\xA9: not a draw path (portable, avx2 or avx512); taking ";
    CHECK(run.output.substr(0, message.size()) == message);
}

TEST_CASE("a console shows a Japanese pattern literal as itself, whatever the code page")
{
    OwnConsole console;
    REQUIRE(console.Ok());
    // Code page 437 has no あ: text written as bytes would come out as question marks.
    SetConsoleOutputCP(437);
    HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    REQUIRE(screen != INVALID_HANDLE_VALUE);
    SetHandleInformation(screen, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    const COORD origin{0, 0};
    DWORD cleared = 0;
    FillConsoleOutputCharacterW(screen, L' ', 80 * 25, origin, &cleared);
    SetConsoleCursorPosition(screen, origin);
    {
        GenConsoleChild gen(L"-p \"あ-ア-漢 literal\" -n 2", screen);
        REQUIRE(gen.Started());
        CHECK(gen.WaitAtMost(60000) == 0);
    }
    wchar_t row[16]{};
    DWORD read = 0;
    for (SHORT line = 0; line < 2; ++line) {
        REQUIRE(ReadConsoleOutputCharacterW(screen, row, 13, COORD{0, line}, &read));
        CHECK(std::wstring(row, read) == L"あ-ア-漢 literal");
    }
    CloseHandle(screen);
}

namespace {

// Console events go to every program on the test's console, the test included: it takes
// them itself, so that only the child ends.
BOOL WINAPI SwallowConsoleEvent(DWORD)
{
    return TRUE;
}

bool RunningUnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

void CheckStopsOnWholeLine(DWORD event)
{
    OwnConsole console;
    REQUIRE(console.Ok());
    TempOutput out;
    GenConsoleChild gen(L"-n 4294967295 -l 12", out.Handle());
    REQUIRE(gen.Started());
    SetConsoleCtrlHandler(SwallowConsoleEvent, TRUE);
    REQUIRE(out.WaitForBytes());
    REQUIRE(GenerateConsoleCtrlEvent(event, 0));
    CHECK(gen.WaitAtMost(60000) == StoppedStatus);
    SetConsoleCtrlHandler(SwallowConsoleEvent, FALSE);
    CHECK(WholeLines(out.Read(), 12));
}

} // namespace

TEST_CASE("Ctrl+C ends a run after its last whole line, with STATUS_CONTROL_C_EXIT")
{
    CheckStopsOnWholeLine(CTRL_C_EVENT);
}

// Closing the console is not shown here either: under Wine 8, closing a console's window
// ended voxtane-gen.exe with status 0 rather than through its close handler.
TEST_CASE("Ctrl+Break ends a run after its last whole line, with STATUS_CONTROL_C_EXIT" *
          doctest::skip(RunningUnderWine()) *
          doctest::description("Wine 8's GenerateConsoleCtrlEvent refuses CTRL_BREAK_EVENT (FALSE, error 6)"))
{
    CheckStopsOnWholeLine(CTRL_BREAK_EVENT);
}

// A reader that never takes the last block keeps the run waiting: a second Ctrl+C ends
// it at once.
TEST_CASE("a second Ctrl+C ends a run that waits on a full pipe")
{
    OwnConsole console;
    REQUIRE(console.Ok());
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    REQUIRE(CreatePipe(&readEnd, &writeEnd, &inherit, 4096));
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    GenConsoleChild gen(L"-n 4294967295", writeEnd);
    CloseHandle(writeEnd);
    REQUIRE(gen.Started());
    SetConsoleCtrlHandler(SwallowConsoleEvent, TRUE);
    DWORD waiting = 0;
    for (int i = 0; i < 3000 && waiting == 0; ++i) {
        Sleep(10);
        PeekNamedPipe(readEnd, nullptr, 0, nullptr, &waiting, nullptr);
    }
    REQUIRE(waiting > 0);
    REQUIRE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    // The first one only asks: the run still waits for the reader.
    CHECK(gen.WaitAtMost(1000) == STILL_ACTIVE);
    REQUIRE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    CHECK(gen.WaitAtMost(60000) == StoppedStatus);
    SetConsoleCtrlHandler(SwallowConsoleEvent, FALSE);
    CloseHandle(readEnd);
}
