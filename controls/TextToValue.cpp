#include "TextToValue.h"

#include "Cp932.h"
#include "HalfWidth.h"
#include "NumberText.h"

#include <algorithm>
#include <string>

namespace voxtane {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

long double TextToValue(std::string_view cp932Text, char leadingChar)
{
    const std::string mapped = ToHalfWidth(cp932Text);
    std::string_view text = mapped;

    const bool skipFirst = !text.empty()
        && (leadingChar != ' ' ? text.front() == leadingChar
                               : text.front() == '$' || text.front() == '\\');
    if (skipFirst)
        text.remove_prefix(1);

    // Offsets count from 0 here; `point` is the offset of the first "." or the text's
    // length, so the integer part is text[0, point).
    const std::size_t point = std::min(text.find('.'), text.size());
    int commas = 0;
    for (std::size_t i = text.size(); i-- > 0;) {
        const char c = text[i];
        if (IsDBCSLeadByte(static_cast<unsigned char>(c)))
            return 0;
        if (c == ',') {
            // A comma stands between groups of three: 3, 7, 11, ... characters before the
            // point, never first and never after the point.
            if (i == 0 || i >= point || (point - i) % 4 != 0)
                return 0;
            ++commas;
        } else if (!isDigit(c) && c != '+' && c != '-' && c != '.') {
            return 0;
        }
    }

    std::string number;
    number.reserve(text.size());
    int integerDigits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ',')
            number += text[i];
        if (i < point && isDigit(text[i]))
            ++integerDigits;
    }
    // Commas, once there are any, must group every integer digit: one for 4 to 6 digits,
    // two for 7 to 9, and so on.
    if (commas > 0 && commas != (integerDigits - 1) / 3)
        return 0;

    return StrToFloat(number).value_or(0.0L);
}

} // namespace voxtane
