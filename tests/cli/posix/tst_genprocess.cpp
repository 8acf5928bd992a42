#include "FdOutput.h"
#include "GenProgram.h"

#include "ChildProcess.h"
#include "ProgramRun.h"
#include "Split.h"
#include "StringOutput.h"
#include "TestRandomSources.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <optional>
#include <poll.h>
#include <regex>
#include <set>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace voxtane;
using namespace std::chrono_literals;

namespace {

// The real program, through a shell where the test needs a pipe or a device.
ProgramRun RunThroughShell(const std::string& script)
{
    return RunChild({"bash", "-c", script, VOXTANE_GEN_PATH});
}

// The text without its last byte (the last line end).
std::string_view Chopped(std::string_view text)
{
    return text.substr(0, text.empty() ? 0 : text.size() - 1);
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\n\v\f\r") - first + 1);
}

// Whether `condition` comes to hold within `timeout`.
template <class Condition> bool Within(std::chrono::milliseconds timeout, Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// voxtane-gen writing into a pipe that the test reads at its own pace, started with the
// stop signals at their defaults, as from a terminal, whatever the test runner ignores.
struct GenOnPipe {
    pid_t pid = -1;
    int out = -1;

    explicit GenOnPipe(std::vector<std::string> arguments)
    {
        int ends[2];
        if (::pipe(ends) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        posix_spawn_file_actions_addclose(&actions, ends[1]);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&defaults, signal);
        sigset_t noneBlocked;
        sigemptyset(&noneBlocked);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &noneBlocked);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        std::string path = VOXTANE_GEN_PATH;
        std::vector<char*> argv{path.data()};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), environ) != 0)
            pid = -1;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        out = ends[0];
    }
    ~GenOnPipe()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            Wait();
        }
        ::close(out);
    }
    GenOnPipe(const GenOnPipe&) = delete;
    GenOnPipe& operator=(const GenOnPipe&) = delete;

    // Up to `size` bytes, fewer only at the end of the output.
    std::string Read(std::size_t size)
    {
        std::string bytes;
        char chunk[65536];
        ssize_t got = 0;
        while (bytes.size() < size && (got = ::read(out, chunk, std::min(size - bytes.size(), sizeof chunk))) > 0)
            bytes.append(chunk, static_cast<std::size_t>(got));
        return bytes;
    }

    // Until the pipe stops filling: the program waits on it (or, on a busy machine, has
    // merely not run for a while).
    void WaitWhileFilling()
    {
        int before = -1;
        int now = 0;
        while (::ioctl(out, FIONREAD, &now) == 0 && now != before) {
            before = now;
            std::this_thread::sleep_for(50ms);
        }
    }

    // Whether the program has a handler for the signal, as Linux shows in /proc.
    bool Catches(int signal) const
    {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.starts_with("SigCgt:"))
                return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
        }
        return false;
    }

    // The status, or nothing when the program is still running after `timeout`.
    std::optional<int> WaitAtMost(std::chrono::milliseconds timeout)
    {
        int status = 0;
        if (!Within(timeout, [&] { return ::waitpid(pid, &status, WNOHANG) == pid; }))
            return std::nullopt;
        pid = -1;
        return status;
    }

    int Wait()
    {
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }
};

} // namespace

// The program's own source draws: lines differ, and a long run has no repeats.
TEST_CASE("the real source draws")
{
    const ProgramRun run = RunThroughShell(R"("$0" -l 20 -n 2000)");
    CHECK(run.status == GenExitDone);
    const std::vector<std::string> lines = Split(Trimmed(run.out), '\n');
    CHECK(lines.size() == 2000);
    CHECK(std::set<std::string>(lines.begin(), lines.end()).size() == 2000);
}

// The examples a user tries first, on the real program and its own source.
TEST_CASE("--each-class on the real source")
{
    struct Row {
        std::string_view name;
        std::string script;
        std::string line;
    };
    const Row rows[] = {
        {"the usual classes: a digit, an upper-case and a lower-case letter", R"("$0" -l 12 --each-class -n 1000)",
         "(?=.*[0-9])(?=.*[A-Z])(?=.*[a-z])[0-9A-Za-z]{12}"},
        {"nothing excluded: a symbol as well", R"("$0" -l 12 -x '' --each-class -n 1000)",
         "(?=.*[0-9])(?=.*[A-Z])(?=.*[a-z])(?=.*[^0-9A-Za-z])[!-~]{12}"},
        {"as many characters as classes", R"("$0" -l 4 -x '' --each-class -n 1000)",
         "(?=.*[0-9])(?=.*[A-Z])(?=.*[a-z])(?=.*[^0-9A-Za-z])[!-~]{4}"},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        const ProgramRun run = RunThroughShell(row.script);
        CHECK(run.status == GenExitDone);
        CHECK(run.err == "");
        const std::vector<std::string> lines = Split(Chopped(run.out), '\n');
        CHECK(lines.size() == 1000);
        const std::regex whole(row.line);
        const auto amiss = std::find_if(lines.begin(), lines.end(),
                                        [&](const std::string& text) { return !std::regex_match(text, whole); });
        CHECK_MESSAGE(amiss == lines.end(), (amiss == lines.end() ? "" : *amiss));
    }
}

TEST_CASE("--each-class refuses a length shorter than the classes")
{
    const ProgramRun run = RunThroughShell(R"("$0" -l 3 -x '' --each-class)");
    CHECK(run.status == GenExitUsage);
    CHECK(run.out == "");
    CHECK(run.err == "voxtane-gen: --each-class needs a length of at least 4, one character for each class in use; "
                     "the length is 3\n"
                     "Try 'voxtane-gen --help' for more information.\n");
}

// The reader stops after one line of the largest count: the program ends at once, quietly
// and with status 0, rather than dying of SIGPIPE or running on.
TEST_CASE("a closed pipe ends the program quietly")
{
    const ProgramRun run = RunThroughShell(R"(set -o pipefail; "$0" -n 4294967295 | head -1)");
    CHECK(run.status == GenExitDone);
    CHECK(std::count(run.out.begin(), run.out.end(), '\n') == 1);
    CHECK(run.err == "");
}

// A non-blocking output that a slow reader keeps full: the program waits for room each
// time rather than failing with EAGAIN.
TEST_CASE("a non-blocking output waits for a slow reader")
{
    int pipeEnds[2];
    REQUIRE(::pipe(pipeEnds) == 0);
    REQUIRE(::fcntl(pipeEnds[1], F_SETFL, ::fcntl(pipeEnds[1], F_GETFL) | O_NONBLOCK) == 0);
    std::string received;
    std::thread reader([&] {
        std::this_thread::sleep_for(500ms);
        char chunk[4096];
        ssize_t got = 0;
        while ((got = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0) {
            received.append(chunk, static_cast<std::size_t>(got));
            std::this_thread::sleep_for(1ms);
        }
    });
    FdOutput out(pipeEnds[1]);
    StringOutput err;
    CountingRandomSource random;
    const int status = RunGenProgram(std::vector<std::string>{"-n", "100000"}, CatalogueFor(Language::English), random, out, err);
    ::close(pipeEnds[1]);
    reader.join();
    ::close(pipeEnds[0]);

    CHECK(status == GenExitDone);
    CHECK(err.text == "");
    CHECK(received.size() == 100000 * 9);
    CHECK(std::count(received.begin(), received.end(), '\n') == 100000);
}

// The real program stopped by a signal: it ends its output on a whole line, then dies of
// the signal. It is stopped either soon after it starts to write, or while a write waits
// on a full pipe with part of its block already in; on a busy machine the one may be the
// other, which must end whole all the same.
TEST_CASE("a signal ends the output on a whole line")
{
    struct Row {
        std::string_view name;
        int signal;
        bool writeHalfDone;
    };
    const Row rows[] = {
        {"SIGINT soon after it starts", SIGINT, false},
        {"SIGINT while its write waits half done", SIGINT, true},
        {"SIGTERM soon after it starts", SIGTERM, false},
        {"SIGTERM while its write waits half done", SIGTERM, true},
        {"SIGHUP soon after it starts", SIGHUP, false},
        {"SIGHUP while its write waits half done", SIGHUP, true},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        GenOnPipe gen({"-n", "4294967295", "-l", "12"});
        REQUIRE(gen.pid > 0);
        // Once it has written, its handlers are in place.
        pollfd readable{gen.out, POLLIN, 0};
        REQUIRE(::poll(&readable, 1, 60000) == 1);
        std::string out;
        if (row.writeHalfDone) {
            // Its first block fills the pipe and the next write waits. Reading part of
            // the pipe lets that write put a few pages of its block in, and wait again.
            gen.WaitWhileFilling();
            out = gen.Read(10000);
            gen.WaitWhileFilling();
        }
        REQUIRE(::kill(gen.pid, row.signal) == 0);
        out += gen.Read(std::numeric_limits<std::size_t>::max());
        const int status = gen.Wait();

        CHECK_MESSAGE((WIFSIGNALED(status) && WTERMSIG(status) == row.signal), status);
        CHECK(out.ends_with('\n'));
        const std::vector<std::string> lines = Split(Chopped(out), '\n');
        CHECK(std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return line.size() == 12; }));
    }
}

// A reader that never takes the last block would keep the program waiting for ever: a
// second signal of the same kind ends it at once.
TEST_CASE("a second signal ends the program at once")
{
    GenOnPipe gen({"-n", "4294967295"});
    REQUIRE(gen.pid > 0);
    pollfd readable{gen.out, POLLIN, 0};
    REQUIRE(::poll(&readable, 1, 60000) == 1);
    gen.WaitWhileFilling();
    REQUIRE(::kill(gen.pid, SIGTERM) == 0);
    // Once the first has been taken, the program no longer catches the signal; a second
    // one sent before that would merge with the first.
    REQUIRE(Within(60s, [&] { return !gen.Catches(SIGTERM); }));
    REQUIRE(::kill(gen.pid, SIGTERM) == 0);
    const std::optional<int> status = gen.WaitAtMost(60s);
    REQUIRE(status.has_value());
    CHECK((WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM));
}

TEST_CASE("write failures")
{
    struct Row {
        std::string_view name;
        std::string script;
        int status;
        std::string err;
    };
    const Row rows[] = {
        {"full device on the output", R"("$0" -n 100000 > /dev/full)", GenExitOutputFailed,
         "voxtane-gen: write error: No space left on device\n"},
        {"a message that cannot be written keeps its status", R"("$0" -l 0 2> /dev/full)", GenExitUsage, ""},
    };
    for (const Row& row : rows) {
        INFO(row.name);
        const ProgramRun run = RunThroughShell(row.script);
        CHECK(run.status == row.status);
        CHECK(run.err == row.err);
    }
}
