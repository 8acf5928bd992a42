#pragma once

namespace voxtane {

// The languages voxtane-gen answers in.
enum class Language { English, Japanese };

} // namespace voxtane
