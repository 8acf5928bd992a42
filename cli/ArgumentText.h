#pragma once

#include "Catalogue.h"
#include "UsageError.h"

#include <string>
#include <string_view>
#include <variant>

namespace voxtane {

// A UTF-8 argument as the code page 932 text the generator reads, or an error that names
// `what` ("the pattern") and the first character code page 932 cannot hold in it (or the
// first byte that is not UTF-8). A character is taken only when code page 932 holds that
// very character: one the converter would write as a look-alike (the yen sign as the
// backslash) is an error that names the look-alike. The error is in the catalogue's language.
std::variant<std::string, UsageError> ArgumentToCp932(std::string_view utf8, std::string_view what,
                                                      const Catalogue& messages);

} // namespace voxtane
