#include "ExclusionTable.h"

#include "Cp932.h"

namespace voxtane {

ExclusionTable::ExclusionTable(std::string_view excludedChars)
{
    for (std::size_t i = 0; i < excludedChars.size();) {
        const auto byte = static_cast<unsigned char>(excludedChars[i]);
        if (IsDBCSLeadByte(byte)) {
            i += 2;  // a lead byte at the very end is a broken character: it excludes nothing
        } else {
            excluded_[byte] = true;
            ++i;
        }
    }
}

} // namespace voxtane
