#pragma once

#include <string>

namespace voxtane {

// The C library's words for an errno value, for a message of voxtane-gen: in the language
// of its messages (ThisUserLanguage), taken from the user's locale where that is Japanese
// and from the C locale where it is English, so that the words are always valid in the
// terminal's character set and never mix two of them.
std::string ErrnoReason(int error);

} // namespace voxtane
