#pragma once

#include "LineSink.h"

#include <string>
#include <string_view>

namespace voxtane {

// Collects the lines of one run, so that the output list is filled in one pass instead
// of one widget edit a line (the difference between instant and most of a second for
// the largest batch).
class OutputListBuffer final : public LineSink {
public:
    void TakeLine(std::string_view line) override;

    // The list's text: every line followed by a line break, the last one included, as
    // appending line by line leaves a list.
    std::u16string ListText() const;

    // The clipboard's code page 932 text: every line followed by CR LF, the last one
    // included. The lines' own bytes, so nothing is lost to a conversion and back.
    std::string ClipboardBytes() const;

private:
    std::string bytes_;  // code page 932, each line followed by '\n'
    bool ascii_ = true;  // then each byte is its own character and no converter is needed
};

// The clipboard's form of a list text: every line followed by CR LF.
std::u16string ClipboardText(std::u16string_view listText);

} // namespace voxtane
