/*
 * Builds the --strength text: a line for Shannon entropy and a line for min-entropy, each worded
 * for the generation mode.
 */
#include "StrengthReport.h"

#include "NumberText.h"

namespace voxtane {

namespace {

std::string Line(MessageId measure, double bits, const StringStrength& strength, GenerationMode mode,
                 const Catalogue& messages)
{
    const std::string_view name = messages.Text(measure);
    const std::string perString = FormatFixed(bits, 3);
    // Length mode adds bits per drawn character, so 40 bits over 8 characters gives 5; with no
    // drawn characters it falls through to the per-string line.
    if (mode == GenerationMode::gmLength && strength.DrawnCharacters > 0) {
        return messages.Format(MessageId::StrengthPerCharacter,
                               {name, perString, FormatFixed(bits / static_cast<double>(strength.DrawnCharacters), 3)});
    }
    // Pattern mode states how many placeholders were drawn instead of a per-character rate.
    if (mode == GenerationMode::gmPattern)
        return messages.Format(MessageId::StrengthFromPlaceholders,
                               {name, perString, std::to_string(strength.DrawnCharacters)});
    return messages.Format(MessageId::StrengthPerString, {name, perString});
}

} // namespace

std::string StrengthReport(const StringStrength& strength, GenerationMode mode, const Catalogue& messages)
{
    // When no string can be made, both measures read 0 and a closing sentence says that nothing is
    // acceptable.
    if (!strength.CanMake) {
        return messages.Format(MessageId::StrengthPerString, {messages.Text(MessageId::ShannonEntropy), "0"}) +
               messages.Format(MessageId::StrengthPerString, {messages.Text(MessageId::MinEntropy), "0"}) +
               std::string(messages.Text(MessageId::NothingAcceptable));
    }
    return Line(MessageId::ShannonEntropy, strength.ShannonBits, strength, mode, messages) +
           Line(MessageId::MinEntropy, strength.MinEntropyBits, strength, mode, messages);
}

} // namespace voxtane
