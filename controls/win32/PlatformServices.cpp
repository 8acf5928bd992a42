#include "PlatformServices.h"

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

} // namespace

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

} // namespace voxtane
