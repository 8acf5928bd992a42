#include "OutputListBuffer.h"

#include "Cp932.h"
#include "Utf16Text.h"

#include <algorithm>

namespace voxtane {
namespace {

// Each line break becomes CR LF; the text is sized once and filled a line at a time,
// where replacing each break in place grows it again and again (a sixth of the run
// command's time for the largest list).
template <typename String, typename View>
String WithCrLf(View text, typename String::value_type lineFeed)
{
    const std::size_t breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), lineFeed));
    String out(text.size() + breaks, typename String::value_type{});
    auto to = out.begin();
    for (const auto c : text) {
        if (c == lineFeed)
            *to++ = '\r';
        *to++ = c;
    }
    return out;
}

} // namespace

void OutputListBuffer::TakeLine(std::string_view line)
{
    if (ascii_)
        ascii_ = std::all_of(line.begin(), line.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    bytes_.append(line);
    bytes_.push_back('\n');
}

std::u16string OutputListBuffer::ListText() const
{
    if (ascii_)
        return std::u16string(bytes_.begin(), bytes_.end());
    // A line break is never the second byte of a two-byte character, so converting the
    // whole text reads each line as converting it alone would.
    return Utf8ToUtf16(Cp932ToUtf8(bytes_));
}

std::string OutputListBuffer::ClipboardBytes() const
{
    return WithCrLf<std::string>(std::string_view(bytes_), '\n');
}

std::u16string ClipboardText(std::u16string_view listText)
{
    return WithCrLf<std::u16string>(listText, u'\n');
}

} // namespace voxtane
