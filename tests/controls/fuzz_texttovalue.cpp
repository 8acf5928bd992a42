// libFuzzer entry for TextToValue: the first byte is the leading character, the rest the
// text. Any exception or a number that is not finite ends the run as a finding.
#include "TextToValue.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char leadingChar = static_cast<char>(data[0]);
    const long double value = voxtane::TextToValue(
        std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), leadingChar);
    if (!std::isfinite(value))
        std::abort();
    return 0;
}
