#pragma once

#include "CharPoolBuilders.h"
#include "Cp932.h"

#include <string_view>

namespace voxtane {

// Walks a pattern by code page 932 characters, the one reading the generator and the
// strength figure share: a two-byte character is one literal piece (a lead byte at the
// very end stands alone), a placeholder byte is a placeholder, any other byte a literal.
// Each visitor returns whether to go on; the walk returns false when one stopped it.
template <typename LiteralVisitor, typename PlaceholderVisitor>
bool WalkPattern(std::string_view pattern, LiteralVisitor&& onLiteral,
                 PlaceholderVisitor&& onPlaceholder)
{
    for (std::size_t i = 0; i < pattern.size();) {
        const char byte = pattern[i];
        if (IsDBCSLeadByte(static_cast<unsigned char>(byte))) {
            // The trailing byte may look like a placeholder; it is part of the character.
            if (!onLiteral(pattern.substr(i, 2)))
                return false;
            i += 2;
            continue;
        }
        if (!(IsPlaceholder(byte) ? onPlaceholder(byte) : onLiteral(pattern.substr(i, 1))))
            return false;
        ++i;
    }
    return true;
}

} // namespace voxtane
