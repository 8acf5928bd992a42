#include "StrengthReport.h"

#include "NumberText.h"

namespace voxtane {

namespace {

std::string Line(std::string_view name, double bits, const StringStrength& strength,
                 GenerationMode mode)
{
    std::string line = std::string(name) + ": " + FormatFixed(bits, 3) + " bits per string";
    if (mode == GenerationMode::gmLength && strength.DrawnCharacters > 0) {
        line += ", " + FormatFixed(bits / static_cast<double>(strength.DrawnCharacters), 3) +
                " bits per character";
    } else if (mode == GenerationMode::gmPattern) {
        line += ", from " + std::to_string(strength.DrawnCharacters) + " placeholders";
    }
    return line + "\n";
}

} // namespace

std::string StrengthReport(const StringStrength& strength, GenerationMode mode)
{
    if (!strength.CanMake) {
        return "Shannon entropy: 0 bits per string\n"
               "Min-entropy: 0 bits per string\n"
               "Nothing acceptable: some position has no character left to draw, "
               "so no string can be made.\n";
    }
    return Line("Shannon entropy", strength.ShannonBits, strength, mode) +
           Line("Min-entropy", strength.MinEntropyBits, strength, mode);
}

} // namespace voxtane
