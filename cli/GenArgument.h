#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace voxtane {

// One argument after the program's name, as UTF-8. An argument that came as UTF-16 (on
// Windows) with a surrogate that has no partner has no UTF-8 form: Text is then the part
// before that surrogate, and UnpairedSurrogate its code, so that the error can name both
// the argument and the surrogate rather than bytes nobody typed.
struct GenArgument {
    std::string Text;
    std::optional<char16_t> UnpairedSurrogate = std::nullopt;
};

// A Windows argument, UTF-16, with its first unpaired surrogate if it has one.
GenArgument ArgumentFromUtf16(std::u16string_view text);

// Arguments that are UTF-8 text as they came (Linux's bytes, or a test's).
inline std::vector<GenArgument> WholeArguments(const std::vector<std::string>& texts)
{
    std::vector<GenArgument> arguments;
    arguments.reserve(texts.size());
    for (const std::string& text : texts)
        arguments.push_back({text, std::nullopt});
    return arguments;
}

} // namespace voxtane
