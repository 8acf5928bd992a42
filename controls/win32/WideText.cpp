#include "WideText.h"

#include "Cp932.h"

#include <windows.h>

namespace voxtane {
namespace {

std::optional<std::string> wideToUtf8(std::wstring_view text)
{
    if (text.empty())
        return std::string();
    const int size = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, nullptr, 0,
                                           nullptr, nullptr);
    if (needed <= 0)
        return std::nullopt;
    std::string utf8(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, utf8.data(), needed, nullptr,
                        nullptr);
    return utf8;
}

} // namespace

std::wstring Utf8ToWide(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), needed);
    return text;
}

std::wstring Cp932ToWide(std::string_view cp932)
{
    return Utf8ToWide(Cp932ToUtf8(cp932));
}

std::optional<std::string> WideToCp932(std::wstring_view text)
{
    const std::optional<std::string> utf8 = wideToUtf8(text);
    if (!utf8)
        return std::nullopt;
    return Utf8ToCp932(*utf8);
}

} // namespace voxtane
