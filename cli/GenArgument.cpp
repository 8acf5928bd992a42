/*
 * Turns a UTF-16 argument into UTF-8, or, at its first unpaired surrogate, into the text before it
 * together with that surrogate's code.
 */
#include "GenArgument.h"

#include "Utf16Text.h"

#include <variant>

namespace voxtane {

GenArgument ArgumentFromUtf16(std::u16string_view text)
{
    auto converted = ArgumentUtf16ToUtf8(text);
    if (const auto* lone = std::get_if<UnpairedSurrogate>(&converted))
        return {Utf16ToUtf8(text.substr(0, lone->position)), lone->code};
    return {std::get<std::string>(std::move(converted))};
}

} // namespace voxtane
