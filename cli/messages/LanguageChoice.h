#pragma once

#include "Language.h"

#include <string_view>

namespace voxtane {

// The locale variables of a POSIX environment that choose the language of messages; an
// empty text stands for a variable that is unset or empty.
struct LocaleVariables {
    std::string_view LanguageList;  // LANGUAGE, GNU's list of languages: "ja:en"
    std::string_view All;       // LC_ALL
    std::string_view Messages;  // LC_MESSAGES
    std::string_view Lang;      // LANG
};

// The language as GNU programs choose it: the locale of messages is the first of LC_ALL,
// LC_MESSAGES and LANG that is set; unless that locale is C or POSIX, the first entry of
// LANGUAGE names the language in its place. Japanese needs the locale's codeset to be
// UTF-8 as well, since the messages are UTF-8 text: a Japanese locale in another codeset
// (ja_JP.eucJP, or ja_JP, which glibc takes as EUC-JP) would show them garbled.
Language ChooseLanguage(const LocaleVariables& variables);

// The language for a Windows user interface language id (GetUserDefaultUILanguage).
Language ChooseLanguage(unsigned short uiLanguage);

} // namespace voxtane
