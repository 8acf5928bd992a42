// Reads the running voxtane.exe and the clipboard from inside Windows, for the end-to-end
// test: what X cannot see (the list's text, the controls' enabled state, the clipboard's
// Windows formats). Prints UTF-8.
//   voxtane_probe list       the output list's text, line breaks as CR LF shown as \r\n
//   voxtane_probe enabled    one line per control: its id and 1 or 0
//   voxtane_probe clipboard  CF_TEXT as hex, then each history mark and its DWORD
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string Utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

HWND Form()
{
    return FindWindowW(L"TForm1", L"Voxtane");
}

int PrintList()
{
    const HWND list = FindWindowExW(Form(), nullptr, L"RichEdit50W", nullptr);
    if (!list)
        return 1;
    const auto length = SendMessageW(list, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(SendMessageW(list, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    std::string out;
    for (const char c : Utf8(text)) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n\n";
        else
            out += c;
    }
    std::fputs(out.c_str(), stdout);
    return 0;
}

int PrintEnabled()
{
    const HWND form = Form();
    if (!form)
        return 1;
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        std::printf("%d %d\n", GetDlgCtrlID(child), IsWindowEnabled(child) ? 1 : 0);
    return 0;
}

int PrintClipboard()
{
    if (!OpenClipboard(nullptr))
        return 1;
    if (const HANDLE text = GetClipboardData(CF_TEXT)) {
        const auto* bytes = static_cast<const unsigned char*>(GlobalLock(text));
        for (std::size_t i = 0; bytes[i]; ++i)
            std::printf("%02X", bytes[i]);
        GlobalUnlock(text);
    }
    std::printf("\n");
    for (const wchar_t* name :
         {L"ExcludeClipboardContentFromMonitorProcessing", L"CanIncludeInClipboardHistory", L"CanUploadToCloudClipboard"}) {
        const HANDLE data = GetClipboardData(RegisterClipboardFormatW(name));
        DWORD value = 0;
        if (data) {
            std::memcpy(&value, GlobalLock(data), sizeof value);
            GlobalUnlock(data);
        }
        std::printf("%s %s\n", Utf8(name).c_str(), data ? std::to_string(value).c_str() : "missing");
    }
    CloseClipboard();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "list")
        return PrintList();
    if (command == "enabled")
        return PrintEnabled();
    if (command == "clipboard")
        return PrintClipboard();
    std::fputs("voxtane_probe list|enabled|clipboard\n", stderr);
    return 2;
}
