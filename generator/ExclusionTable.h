#pragma once

#include <array>
#include <string_view>

namespace voxtane {

// Which single-byte characters an excluded-characters text names. The text is read as
// code page 932 characters from its first byte, so the second byte of a two-byte
// character excludes nothing even when it has the code of a letter or symbol.
// Built once per batch: a lookup then answers what a scan of the text would.
class ExclusionTable {
public:
    explicit ExclusionTable(std::string_view excludedChars);

    bool Excludes(char character) const
    {
        return excluded_[static_cast<unsigned char>(character)];
    }

private:
    std::array<bool, 256> excluded_{};
};

} // namespace voxtane
