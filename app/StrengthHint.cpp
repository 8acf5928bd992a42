/*
 * Builds the run button's tooltip, with Shannon and minimum entropy in bits, or a zero-bit notice
 * when no string can be made.
 */
#include "StrengthHint.h"

#include "NumberText.h"

namespace voxtane {
namespace {

std::string Bits(double bits)
{
    return FormatFixed(bits, 3);
}

std::string Figure(const std::string& name, double bits, const StringStrength& strength,
                   GenerationMode mode)
{
    std::string line = name + ": " + Bits(bits) + " ビット";
    // Per-character figures need length mode and at least one drawn character, which avoids
    // dividing by zero; 40 bits over 8 characters gives 5 bits each.
    if (mode == GenerationMode::gmLength && strength.DrawnCharacters > 0)
        line += "（1 文字あたり " + Bits(bits / static_cast<double>(strength.DrawnCharacters)) + " ビット）";
    return line;
}

} // namespace

std::string StrengthHintText(const StringStrength& strength, GenerationMode mode)
{
    const std::string heading = "強度（1 文字列あたり）";
    if (!strength.CanMake)
        return heading + ": 0 ビット\n指定条件では使える文字がないため、文字列を作れません。";
    return heading + "\n" + Figure("シャノンエントロピー", strength.ShannonBits, strength, mode) + "\n"
           + Figure("最小エントロピー", strength.MinEntropyBits, strength, mode);
}

} // namespace voxtane
