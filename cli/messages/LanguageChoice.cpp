#include "LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace voxtane {

namespace {

bool SameLetters(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A locale name, language[_territory][.codeset][@modifier], taken apart.
struct LocaleName {
    std::string_view Language;
    std::string_view Codeset;
};

LocaleName Parse(std::string_view name)
{
    name = name.substr(0, name.find('@'));
    const std::size_t dot = name.find('.');
    const std::string_view codeset = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    name = name.substr(0, dot);
    return {name.substr(0, name.find('_')), codeset};
}

// C.UTF-8 is the C locale with UTF-8 characters: its messages are the untranslated ones.
bool IsCLocale(const LocaleName& locale)
{
    return locale.Language == "C" || locale.Language == "POSIX";
}

bool IsUtf8(std::string_view codeset)
{
    return SameLetters(codeset, "UTF-8") || SameLetters(codeset, "utf8");
}

} // namespace

Language ChooseLanguage(const LocaleVariables& variables)
{
    std::string_view chosen = variables.All;
    if (chosen.empty())
        chosen = variables.Messages;
    if (chosen.empty())
        chosen = variables.Lang;
    const LocaleName locale = Parse(chosen);
    if (locale.Language.empty() || IsCLocale(locale) || !IsUtf8(locale.Codeset))
        return Language::English;
    std::string_view language = locale.Language;
    if (const std::string_view first = variables.LanguageList.substr(0, variables.LanguageList.find(':')); !first.empty())
        language = Parse(first).Language;
    return language == "ja" ? Language::Japanese : Language::English;
}

Language ChooseLanguage(unsigned short uiLanguage)
{
    // The primary language is the low ten bits of the id; LANG_JAPANESE is 0x11.
    constexpr unsigned short PrimaryLanguageMask = 0x3FF;
    constexpr unsigned short JapanesePrimaryLanguage = 0x11;
    return (uiLanguage & PrimaryLanguageMask) == JapanesePrimaryLanguage ? Language::Japanese : Language::English;
}

} // namespace voxtane
