#include "GenProgram.h"

#include "ChildProcess.h"

#include <doctest/doctest.h>

#include <string>
#include <vector>

using voxtane::GenExitDone;
using voxtane::GenExitRandomFailed;

namespace {

// The real program with getrandom failing (ENOSYS, through the LD_PRELOAD shim built beside
// this test), in the environment given.
ProgramRun RunWithoutGetrandom(const std::vector<std::string>& environment, const std::vector<std::string>& arguments)
{
    std::vector<std::string> command = {"env", "-u", "LC_ALL", "-u", "LANGUAGE", "-u", "LC_MESSAGES", "-u", "LANG",
                                        "LD_PRELOAD=" GETRANDOM_SHIM_PATH};
    command.insert(command.end(), environment.begin(), environment.end());
    command.push_back(VOXTANE_GEN_PATH);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunChild(command);
}

} // namespace

// A kernel or a sandbox without getrandom: the run says so in the user's language, with the
// system's reason in it, writes nothing and ends with status 4, never the write error's 3.
TEST_CASE("without getrandom voxtane-gen ends with status 4 and says why")
{
    struct Row {
        const char* name;
        std::vector<std::string> environment;
        std::string err;
    };
    const Row rows[] = {
        {"English", {"LC_ALL=C.UTF-8"},
         "voxtane-gen: the random source gave no random bytes: getrandom: Function not implemented\n"},
        {"Japanese, the reason in the C library's Japanese", {"LANG=ja_JP.UTF-8"},
         "voxtane-gen: 乱数を生成できませんでした: getrandom: 関数は実装されていません\n"},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        const ProgramRun run = RunWithoutGetrandom(row.environment, {"-n", "3"});
        CHECK(run.status == GenExitRandomFailed);
        CHECK(run.out == "");
        CHECK(run.err == row.err);
    }
}

// Texts that are no batch take no seed, so they work without getrandom.
TEST_CASE("--help, --version and --strength need no seed")
{
    for (const char* option : {"--help", "--version", "--strength"}) {
        CAPTURE(option);
        const ProgramRun run = RunWithoutGetrandom({"LC_ALL=C.UTF-8"}, {option});
        CHECK(run.status == GenExitDone);
        CHECK(run.out != "");
        CHECK(run.err == "");
    }
}
