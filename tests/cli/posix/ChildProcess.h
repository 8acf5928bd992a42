/*
 * Starts a program with its three standard streams tied to temporary files and waits for it, for
 * tests that need a real process. The input is written and rewound before the spawn. The outputs
 * are read back only after the child has ended.
 */
#pragma once

#include "ProgramRun.h"
#include "TempFile.h"

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Runs a program found on PATH with `input` on its standard input and both outputs
// caught. A program still running after a minute is killed and gives status -1.
inline ProgramRun RunChild(std::vector<std::string> arguments, std::string_view input = {})
{
    TempFile in, out, err;
    in.Write(input);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.Fd(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.Fd(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.Fd(), STDERR_FILENO);
    // Runs after the dup2 actions, so the child keeps only its descriptors 0, 1 and 2 on the three
    // files.
    for (const int fd : {in.Fd(), out.Fd(), err.Fd()})
        posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ProgramRun run;
    // A failed spawn gives status -1 and both outputs empty.
    if (spawned != 0)
        return run;

    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    int status = 0;
    // Polls every 10 ms rather than blocking, so the deadline can be checked between polls.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            // The killed child is reaped first; its partial output is not returned.
            return run;
        }
        std::this_thread::sleep_for(10ms);
    }
    // A death by a signal also gives -1, the same as the timeout.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = out.Text();
    run.err = err.Text();
    return run;
}
