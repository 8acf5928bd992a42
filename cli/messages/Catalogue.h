#pragma once

#include "Language.h"
#include "MessageId.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace voxtane {

// The texts of one language, by id.
using MessageTexts = std::string_view (*)(MessageId id);

// True when `texts` has a text, not empty, for every id. In a constant expression an id
// that the switch of `texts` lacks runs off the function's end and fails the build, so a
// language's file asserts this of its own texts.
constexpr bool HasEveryText(MessageTexts texts)
{
    for (std::size_t id = 0; id < MessageCount; ++id) {
        if (texts(static_cast<MessageId>(id)).empty())
            return false;
    }
    return true;
}

// The messages of one language.
class Catalogue {
public:
    constexpr explicit Catalogue(MessageTexts texts) : texts_(texts) {}

    std::string_view Text(MessageId id) const { return texts_(id); }

    // The text with each {n} replaced by the n-th argument. Braces around anything else,
    // or around a number with no argument, stay as they are.
    std::string Format(MessageId id, std::initializer_list<std::string_view> arguments) const;

private:
    MessageTexts texts_;
};

std::string_view EnglishText(MessageId id);
std::string_view JapaneseText(MessageId id);

const Catalogue& CatalogueFor(Language language);

// Replaces each {n} of `text` by the n-th argument, as Catalogue::Format does.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace voxtane
