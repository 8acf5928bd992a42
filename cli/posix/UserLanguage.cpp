// The user's locale, read once: the language of voxtane-gen's messages and the locale the
// C library words a system error in. Both come from one reading so that they cannot differ.
#include "ErrnoReason.h"
#include "LanguageChoice.h"
#include "UserLanguage.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace voxtane {

namespace {

struct UserLocale {
    Language language = Language::English;
    locale_t reasons = static_cast<locale_t>(0);  // where strerror_l finds its words
};

std::string_view Text(const char* text)
{
    return text == nullptr ? std::string_view() : std::string_view(text);
}

UserLocale ReadUserLocale()
{
    const bool installed = std::setlocale(LC_ALL, "") != nullptr;
    const Language language = ChooseLanguage(LocaleState{installed, Text(std::setlocale(LC_MESSAGES, nullptr)),
                                                         Text(nl_langinfo(CODESET)), Text(std::getenv("LANGUAGE"))});
    UserLocale user{language, static_cast<locale_t>(0)};
    if (language == Language::Japanese) {
        // The user's locale, whose character set is UTF-8 when the language is Japanese.
        // gettext would take the first entry of LANGUAGE that has a catalogue, French in
        // "fr:ja"; the words must be in the language our sentence is in.
        user.reasons = duplocale(LC_GLOBAL_LOCALE);
        setenv("LANGUAGE", "ja", 1);
    } else {
        user.reasons = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    }
    // Nothing else in the program depends on the user's locale.
    std::setlocale(LC_ALL, "C");
    return user;
}

const UserLocale& ThisUserLocale()
{
    static const UserLocale user = ReadUserLocale();
    return user;
}

} // namespace

Language ThisUserLanguage()
{
    return ThisUserLocale().language;
}

std::string ErrnoReason(int error)
{
    const locale_t reasons = ThisUserLocale().reasons;
    if (reasons == static_cast<locale_t>(0))
        return "error " + std::to_string(error);
    return strerror_l(error, reasons);
}

} // namespace voxtane
