#include "ConsoleOutput.h"

#include "WriteError.h"

#include <string>
#include <windows.h>

namespace voxtane {

namespace {

// Older consoles refuse one large write: the text goes in pieces of this many units.
constexpr DWORD LargestWrite = 8192;

std::wstring ToUtf16(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

bool IsLeadSurrogate(wchar_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

ConsoleOutput::ConsoleOutput(void* console) : console_(console)
{
}

void ConsoleOutput::Write(std::string_view bytes)
{
    const std::wstring text = ToUtf16(bytes);
    std::wstring_view rest = text;
    while (!rest.empty()) {
        DWORD size = static_cast<DWORD>(std::min<std::size_t>(rest.size(), LargestWrite));
        // A character of two units goes out in one piece.
        if (size < rest.size() && IsLeadSurrogate(rest[size - 1]))
            --size;
        DWORD written = 0;
        if (!WriteConsoleW(console_, rest.data(), size, &written, nullptr))
            ThrowWriteError(GetLastError());
        rest.remove_prefix(written);
    }
}

} // namespace voxtane
