#include "UserLanguage.h"

#include "LanguageChoice.h"

#include <cstdlib>

namespace voxtane {

namespace {

std::string_view Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

} // namespace

Language ThisUserLanguage()
{
    return ChooseLanguage(
        LocaleVariables{Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")});
}

} // namespace voxtane
