#pragma once

#include "Language.h"

#include <string_view>

namespace voxtane {

// What the C library makes of a POSIX user's locale once setlocale(LC_ALL, "") has read
// it; an empty text stands for one that is unset or empty.
struct LocaleState {
    bool Installed = false;         // setlocale(LC_ALL, "") succeeded
    std::string_view Messages;      // the locale of messages, setlocale(LC_MESSAGES, nullptr): "ja_JP.UTF-8"
    std::string_view Codeset;       // the character set, nl_langinfo(CODESET): "UTF-8"
    std::string_view LanguageList;  // LANGUAGE, GNU's list of languages: "fr:ja:en"
};

// The language of voxtane-gen's messages. Unless the locale could not be set or the locale
// of messages is C or POSIX (C.UTF-8 is neither), the first entry of LANGUAGE that is ja or
// en decides (English counts as a language we have, unlike in gettext, which would go on
// past it); otherwise the language of the locale of messages. Japanese only where the
// character set is UTF-8: the messages are UTF-8 text and are never converted, so
// ja_JP.eucJP, or ja_JP (EUC-JP to glibc), gets English, which every character set holds.
Language ChooseLanguage(const LocaleState& locale);

// The language for a Windows user interface language id (GetUserDefaultUILanguage).
Language ChooseLanguage(unsigned short uiLanguage);

} // namespace voxtane
