#include "LanguageChoice.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace voxtane {

namespace {

bool SameLetters(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The language of a locale name, language[_territory][.codeset][@modifier].
std::string_view LanguageOf(std::string_view name)
{
    return name.substr(0, name.find_first_of("_.@"));
}

bool IsUtf8(std::string_view codeset)
{
    return SameLetters(codeset, "UTF-8") || SameLetters(codeset, "utf8");
}

// The language an entry of LANGUAGE or a locale name gives, when it is one we have.
std::optional<Language> KnownLanguage(std::string_view name)
{
    const std::string_view language = LanguageOf(name);
    if (language == "ja")
        return Language::Japanese;
    if (language == "en")
        return Language::English;
    return std::nullopt;
}

} // namespace

Language ChooseLanguage(const LocaleState& locale)
{
    if (!locale.Installed || !IsUtf8(locale.Codeset) || locale.Messages.empty() || locale.Messages == "C" ||
        locale.Messages == "POSIX")
        return Language::English;
    for (std::string_view list = locale.LanguageList; !list.empty();) {
        const std::size_t colon = list.find(':');
        if (const auto language = KnownLanguage(list.substr(0, colon)))
            return *language;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return KnownLanguage(locale.Messages).value_or(Language::English);
}

Language ChooseLanguage(unsigned short uiLanguage)
{
    // The primary language is the low ten bits of the id; LANG_JAPANESE is 0x11.
    constexpr unsigned short PrimaryLanguageMask = 0x3FF;
    constexpr unsigned short JapanesePrimaryLanguage = 0x11;
    return (uiLanguage & PrimaryLanguageMask) == JapanesePrimaryLanguage ? Language::Japanese : Language::English;
}

} // namespace voxtane
