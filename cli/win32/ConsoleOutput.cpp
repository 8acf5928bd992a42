#include "ConsoleOutput.h"

#include "Utf16Text.h"
#include "WriteError.h"

#include <string>
#include <windows.h>

namespace voxtane {

namespace {

// Older consoles refuse one large write: the text goes in pieces of this many units.
constexpr DWORD LargestWrite = 8192;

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
    const std::wstring text = Utf8ToWide(bytes);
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
