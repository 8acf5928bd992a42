#include "WideText.h"

#include "Cp932.h"
#include "Utf16Text.h"

namespace voxtane {

std::optional<std::string> WideToCp932(std::wstring_view text)
{
    // An unpaired surrogate comes out as U+FFFD, which code page 932 cannot hold: the text
    // is refused, as one with any other character outside the code page.
    return Utf8ToCp932(WideToUtf8(text));
}

} // namespace voxtane
