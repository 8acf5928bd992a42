// The language of voxtane-gen's messages, from what the C library made of the user's locale.
//
// Input: the locale of messages, the character set and LANGUAGE, separated by NUL bytes,
// then a byte whose lowest bit set means the locale could not be set.
//
// Invariants: the choice is one of the two languages and never crashes; English whenever
// the locale is not installed, or the locale of messages is unset, C or POSIX; Japanese
// only with a UTF-8 character set; where the choice is open, a LANGUAGE led by ja or en
// decides it, and a LANGUAGE naming neither leaves it to the locale of messages.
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

bool NamesOurLanguage(std::string_view list)
{
    for (std::size_t at = 0; at <= list.size();) {
        const std::size_t colon = std::min(list.find(':', at), list.size());
        const std::string_view entry = list.substr(at, colon - at);
        const std::string_view language = entry.substr(0, entry.find_first_of("_.@"));
        if (language == "ja" || language == "en")
            return true;
        at = colon + 1;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::string messages = input.Text('\0');
    const std::string codeset = input.Text('\0');
    const std::string list = input.Text('\0');
    const bool installed = (input.Byte() & 1) == 0;
    FuzzNote() = "messages '" + messages + "', codeset '" + codeset + "', LANGUAGE '" + list + "'";

    const Language chosen = ChooseLanguage(LocaleState{installed, messages, codeset, list});
    FUZZ_REQUIRE(chosen == Language::English || chosen == Language::Japanese);

    const std::string lowerCodeset = Lower(codeset);
    const bool utf8 = lowerCodeset == "utf-8" || lowerCodeset == "utf8";
    const bool cLocale = messages.empty() || messages == "C" || messages == "POSIX";
    if (!installed || cLocale)
        FUZZ_REQUIRE(chosen == Language::English);
    if (!utf8)
        FUZZ_REQUIRE(chosen == Language::English);
    if (!installed || cLocale || !utf8)
        return 0;

    // The choice is open: LANGUAGE's first ja or en decides, ahead of the locale of messages.
    FUZZ_REQUIRE(ChooseLanguage(LocaleState{true, messages, codeset, "ja:" + list}) == Language::Japanese);
    FUZZ_REQUIRE(ChooseLanguage(LocaleState{true, messages, codeset, "en:" + list}) == Language::English);
    if (!NamesOurLanguage(list)) {
        FUZZ_REQUIRE(ChooseLanguage(LocaleState{true, messages, codeset, ""}) == chosen);
        const bool japaneseLocale = messages.substr(0, messages.find_first_of("_.@")) == "ja";
        FUZZ_REQUIRE(chosen == (japaneseLocale ? Language::Japanese : Language::English));
    }
    return 0;
}
