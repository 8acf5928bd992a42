/*
 * Holds the Win32 failure reporter and the beep, message and warning handlers, each a
 * function-local static that a Set function swaps out, handing back the previous one.
 * Win32FailureToolkit does not show a failure while a message is under way: it stores the reporter
 * in waitingReporter and sets a zero-length thread timer, whose callback kills the timer and shows
 * the waiting failure. Warnings go to the warning handler, owned by the active window. The last
 * resort writes the text and a newline to standard error, when there is one, and beeps.
 */
#include "PlatformServices.h"

#include "Utf16Text.h"

#include <string>
#include <system_error>
#include <utility>

namespace voxtane {
namespace {

// Built on first use, so a handler set by a test before any other call still replaces the default.
std::function<void()>& beepHandler()
{
    static std::function<void()> handler = [] { MessageBeep(MB_OK); };
    return handler;
}

std::function<void(HWND, const std::wstring&)>& showMessageHandler()
{
    static std::function<void(HWND, const std::wstring&)> handler = [](HWND owner, const std::wstring& message) {
        // The caption is the window's title, as a message box of the program has it.
        const HWND window = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
        // Without an owner, or when the window has no title, the box's caption stays empty.
        wchar_t title[256] = L"";
        if (window)
            GetWindowTextW(window, title, static_cast<int>(std::size(title)));
        MessageBoxW(window, message.c_str(), title, MB_OK);
    };
    return handler;
}

WarningHandler& warningHandler()
{
    static WarningHandler handler = [](HWND owner, const std::wstring& caption, const std::wstring& text) {
        // Refused where the system can show no box (no display): the caller's last resort
        // then says it.
        if (!MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONWARNING))
            throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "MessageBoxW");
    };
    return handler;
}

// The reporter waiting for its timer.
FailureReporter* waitingReporter = nullptr;

void CALLBACK ShowWaiting(HWND, UINT, UINT_PTR timer, DWORD) noexcept
{
    KillTimer(nullptr, timer);
    // Clearing the pointer first means a second callback, for a timer set again, finds nothing and
    // shows nothing twice.
    if (FailureReporter* reporter = std::exchange(waitingReporter, nullptr))
        reporter->ShowWaiting();
}

class Win32FailureToolkit final : public FailureToolkit {
public:
    void ShowWaitingAfterEvent(FailureReporter& reporter) override
    {
        // The timer is set before the reporter is stored, so a failing SetTimer leaves
        // waitingReporter unchanged.
        if (!SetTimer(nullptr, 0, 0, ShowWaiting))
            throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "SetTimer");
        waitingReporter = &reporter;
    }

    void ShowWarning(std::string_view caption, std::string_view text) override
    {
        const HWND active = GetActiveWindow();
        warningHandler()(active, Utf8ToWide(caption), Utf8ToWide(text));
    }

    void LastResort(std::string_view text) noexcept override
    {
        // Started from a console or a script, the program has a standard error to write to.
        if (const HANDLE error = GetStdHandle(STD_ERROR_HANDLE); error && error != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            // The UTF-8 bytes go out unconverted.
            WriteFile(error, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
            WriteFile(error, "\n", 1, &written, nullptr);
        }
        MessageBeep(MB_ICONERROR);
    }
};

} // namespace

FailureReporter& Failures()
{
    static Win32FailureToolkit toolkit;
    // Constructed after toolkit, so it is destroyed first and never outlives the toolkit it is
    // built on.
    static FailureReporter reporter(toolkit);
    return reporter;
}

void DefaultBeep()
{
    beepHandler()();
}

void ShowMessage(HWND owner, const std::wstring& message)
{
    showMessageHandler()(owner, message);
}

std::function<void()> SetBeepHandler(std::function<void()> handler)
{
    return std::exchange(beepHandler(), std::move(handler));
}

std::function<void(HWND, const std::wstring&)> SetShowMessageHandler(
    std::function<void(HWND, const std::wstring&)> handler)
{
    return std::exchange(showMessageHandler(), std::move(handler));
}

WarningHandler SetWarningHandler(WarningHandler handler)
{
    return std::exchange(warningHandler(), std::move(handler));
}

} // namespace voxtane
