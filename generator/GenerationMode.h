#pragma once

namespace voxtane {

enum class GenerationMode {
    gmLength,   // each line has Length characters drawn from the switched-on classes
    gmPattern,  // each line follows Pattern, placeholders replaced by drawn characters
};

} // namespace voxtane
