#pragma once

#include <string_view>

namespace voxtane {

// The program cannot open its window: says why on standard error, for whoever started it
// from a console or a script, and in a box where one can be shown.
void ReportStartFailure(std::string_view reason);

} // namespace voxtane
