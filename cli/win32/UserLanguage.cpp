/*
 * Chooses the messages' language from the user's Windows display language.
 */
#include "UserLanguage.h"

#include "LanguageChoice.h"

#include <windows.h>

namespace voxtane {

Language ThisUserLanguage()
{
    return ChooseLanguage(GetUserDefaultUILanguage());
}

} // namespace voxtane
