#include "Cp932.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace voxtane {
namespace {

// glibc's "CP932" follows the Windows table (0x5C is the backslash, 0x817C the
// full-width minus U+FF0D); its "SHIFT_JIS" is the JIS table, which is not.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from))
    {
        if (handle_ == invalidHandle())
            throw std::runtime_error(std::string("no iconv converter from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in` onto the end of `out` up to the first input it cannot convert, and
    // leaves `in` at that input. Returns false when it stopped there.
    bool convert(std::string_view& in, std::string& out)
    {
        while (!in.empty()) {
            char buffer[256];
            char* inPtr = const_cast<char*>(in.data()); // iconv does not write its input
            std::size_t inLeft = in.size();
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, outPtr);
            in.remove_prefix(in.size() - inLeft);
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG)
                return false;
        }
        return true;
    }

private:
    static iconv_t invalidHandle() { return reinterpret_cast<iconv_t>(-1); }

    iconv_t handle_;
};

} // namespace

std::optional<std::string> Utf8ToCp932(std::string_view utf8)
{
    Converter converter("CP932", "UTF-8");
    std::string cp932;
    if (!converter.convert(utf8, cp932))
        return std::nullopt;
    return cp932;
}

std::string Utf8ToCp932LeavingOut(std::string_view utf8)
{
    Converter converter("CP932", "UTF-8");
    std::string cp932;
    while (!converter.convert(utf8, cp932)) {
        // The character it stopped at: its first byte and any continuation bytes.
        utf8.remove_prefix(1);
        while (!utf8.empty() && (static_cast<unsigned char>(utf8.front()) & 0xC0) == 0x80)
            utf8.remove_prefix(1);
    }
    return cp932;
}

std::size_t Cp932ConvertiblePrefix(std::string_view utf8)
{
    Converter converter("CP932", "UTF-8");
    std::string cp932;
    std::string_view rest = utf8;
    converter.convert(rest, cp932);
    return utf8.size() - rest.size();
}

std::string Cp932ToUtf8(std::string_view cp932)
{
    Converter converter("UTF-8", "CP932");
    std::string utf8;
    while (!converter.convert(cp932, utf8)) {
        utf8 += "\xEF\xBF\xBD";
        cp932.remove_prefix(1);
    }
    return utf8;
}

} // namespace voxtane
