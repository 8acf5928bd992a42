#include "PlatformServices.h"

#include "NValEditTexts.h"
#include "Utf16Text.h"

#include <string>
#include <utility>

namespace voxtane {
namespace {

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
        MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
    };
    return handler;
}

// The warning that waits for its timer or is open, and the window that owns its box.
struct QueuedWarning {
    bool underWay = false;
    HWND owner = nullptr;
    std::wstring text;
};
QueuedWarning queuedWarning;

void CALLBACK showQueuedWarning(HWND, UINT, UINT_PTR timer, DWORD) noexcept
{
    KillTimer(nullptr, timer);
    try {
        const HWND owner = IsWindow(queuedWarning.owner) ? queuedWarning.owner : nullptr;
        warningHandler()(owner, Utf8ToWide(NValEditTexts::FailureCaption), queuedWarning.text);
    } catch (...) {
        MessageBeep(MB_ICONERROR);
    }
    queuedWarning = {};
}

} // namespace

void QueueFailureWarning(HWND control, const char* what, const char* reason) noexcept
{
    if (queuedWarning.underWay)
        return;
    try {
        queuedWarning.text = Utf8ToWide(std::string(what) + '\n' + (reason ? reason : NValEditTexts::UnknownFailure));
        queuedWarning.owner = control ? GetAncestor(control, GA_ROOT) : nullptr;
        queuedWarning.underWay = SetTimer(nullptr, 0, 0, showQueuedWarning) != 0;
    } catch (...) {
        queuedWarning.underWay = false;
    }
    if (!queuedWarning.underWay)
        MessageBeep(MB_ICONERROR);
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
