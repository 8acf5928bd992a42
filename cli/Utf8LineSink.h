#pragma once

#include "BlockOutput.h"
#include "LineSink.h"

#include <string_view>

namespace voxtane {

// Writes the generator's code page 932 lines as UTF-8 lines, each with the given end.
class Utf8LineSink final : public LineSink {
public:
    Utf8LineSink(BlockOutput& output, std::string_view lineEnd);

    void TakeLine(std::string_view line) override;

private:
    BlockOutput& output_;
    std::string_view lineEnd_;
};

} // namespace voxtane
