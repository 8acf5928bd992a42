// The language of voxtane-gen's messages, from the locale variables.
//
// Input: LANGUAGE, LC_ALL, LC_MESSAGES and LANG, separated by NUL bytes, as the
// environment holds them.
//
// Invariants: the choice is one of the two languages and never crashes; Japanese comes
// only with a UTF-8 character set in the locale of messages, and never for the C or POSIX
// locale; the choice does not depend on the variables that a set one takes precedence over.
#include "FuzzSupport.h"
#include "LanguageChoice.h"

#include <cctype>

using namespace voxtane;

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::string language = input.Text('\0');
    const std::string all = input.Text('\0');
    const std::string messages = input.Text('\0');
    const std::string lang = input.Text('\0');
    const LocaleVariables variables{language, all, messages, lang};
    const Language chosen = ChooseLanguage(variables);
    FUZZ_REQUIRE(chosen == Language::English || chosen == Language::Japanese);

    const std::string_view locale = !all.empty() ? all : !messages.empty() ? messages : std::string_view(lang);
    if (locale.empty() || locale == "C" || locale == "POSIX")
        FUZZ_REQUIRE(chosen == Language::English);
    if (chosen == Language::Japanese) {
        const std::string lower = Lower(locale);
        FUZZ_REQUIRE(lower.find(".utf-8") != std::string::npos || lower.find(".utf8") != std::string::npos);
    }
    // A set LC_ALL hides LC_MESSAGES and LANG; a set LC_MESSAGES hides LANG.
    if (!all.empty())
        FUZZ_REQUIRE(ChooseLanguage({language, all, "C", "ja_JP.UTF-8"}) == chosen);
    else if (!messages.empty())
        FUZZ_REQUIRE(ChooseLanguage({language, {}, messages, "C"}) == chosen);
    return 0;
}
