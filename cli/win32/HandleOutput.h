#pragma once

#include "NoWaitPacing.h"
#include "OutputChannel.h"

namespace voxtane {

// An output channel on a file or pipe handle: the bytes go out as they are, UTF-8, so a
// script gets the same bytes as on Linux. A pipe in no-wait mode that is full is waited
// on, like a blocking one, at the pace its reader takes the bytes.
class HandleOutput final : public OutputChannel {
public:
    explicit HandleOutput(void* handle);

    void Write(std::string_view bytes) override;

private:
    void* handle_;
    NoWaitPacing pacing_;
};

} // namespace voxtane
