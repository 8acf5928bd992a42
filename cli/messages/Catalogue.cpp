/*
 * Fills numbered placeholders in message texts and hands out the English or Japanese catalogue.
 * Format gets its text through the catalogue's function pointer and passes it to FillPlaceholders,
 * which copies the text from left to right and swaps each valid {n} for its argument.
 */
#include "Catalogue.h"

#include <vector>

namespace voxtane {

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> values(arguments);
    std::string filled;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        // A brace in the last two characters cannot start a whole {n}, so the rest is copied as it
        // is: in "a{1", open + 2 equals the size.
        if (open == std::string_view::npos || open + 2 >= text.size()) {
            filled += text.substr(at);
            break;
        }
        filled += text.substr(at, open - at);
        const char digit = text[open + 1];
        const auto index = static_cast<std::size_t>(digit - '1');
        if (digit >= '1' && digit <= '9' && text[open + 2] == '}' && index < values.size()) {
            filled += values[index];
            at = open + 3;
        } else {
            // Only the brace is copied and the scan goes on one past it, so in "{{1}" the second
            // brace still starts a placeholder.
            filled += '{';
            at = open + 1;
        }
    }
    return filled;
}

std::string Catalogue::Format(MessageId id, std::initializer_list<std::string_view> arguments) const
{
    return FillPlaceholders(Text(id), arguments);
}

const Catalogue& CatalogueFor(Language language)
{
    static constexpr Catalogue English(EnglishText);
    static constexpr Catalogue Japanese(JapaneseText);
    return language == Language::Japanese ? Japanese : English;
}

} // namespace voxtane
