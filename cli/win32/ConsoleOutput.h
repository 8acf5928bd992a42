#pragma once

#include "OutputChannel.h"

namespace voxtane {

// An output channel on a console: the text goes out as UTF-16 through WriteConsoleW, so
// every character shows as itself whatever the console's code page.
class ConsoleOutput final : public OutputChannel {
public:
    explicit ConsoleOutput(void* console);

    void Write(std::string_view bytes) override;

private:
    void* console_;
};

} // namespace voxtane
