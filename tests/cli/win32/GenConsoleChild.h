#pragma once

#include <string>
#include <windows.h>

// voxtane-gen.exe started by the test on the test's own console, so that console events
// reach it, with its output to the handle given (a file, a pipe, or the console itself).
// The program file is found beside the test program, at VOXTANE_GEN_RELATIVE_PATH.
class GenConsoleChild {
public:
    GenConsoleChild(const std::wstring& arguments, HANDLE output, DWORD creationFlags = 0)
    {
        std::wstring commandLine = L"\"" + ProgramPath() + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = output;
        startup.hStdError = output;
        PROCESS_INFORMATION process{};
        if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, creationFlags, nullptr, nullptr,
                           &startup, &process)) {
            CloseHandle(process.hThread);
            process_ = process.hProcess;
            id_ = process.dwProcessId;
        }
    }
    GenConsoleChild(const GenConsoleChild&) = delete;
    GenConsoleChild& operator=(const GenConsoleChild&) = delete;
    ~GenConsoleChild()
    {
        if (!process_)
            return;
        if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_, 1);
            WaitForSingleObject(process_, INFINITE);
        }
        CloseHandle(process_);
    }

    bool Started() const { return process_ != nullptr; }
    DWORD Id() const { return id_; }

    // The exit code, or STILL_ACTIVE when the program is still running after `ms`.
    DWORD WaitAtMost(DWORD ms) const
    {
        DWORD code = STILL_ACTIVE;
        if (WaitForSingleObject(process_, ms) == WAIT_OBJECT_0)
            GetExitCodeProcess(process_, &code);
        return code;
    }

private:
    static std::wstring ProgramPath()
    {
        wchar_t self[MAX_PATH];
        const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring path(self, length);
        path.erase(path.find_last_of(L"\\/") + 1);
        for (const char c : std::string(VOXTANE_GEN_RELATIVE_PATH))
            path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
        return path;
    }

    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};
