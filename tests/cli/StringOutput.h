#pragma once

#include "OutputChannel.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An output channel that keeps what it is given, in the test's memory, on every build.
// It can be made to fail as a closed pipe or a full disk would, once it holds `room` bytes.
class StringOutput final : public voxtane::OutputChannel {
public:
    enum class Failure { None, Closed, Full };

    explicit StringOutput(Failure failure = Failure::None, std::size_t room = 0) : failure_(failure), room_(room) {}

    void Write(std::string_view bytes) override
    {
        writeEnds.push_back(text.size() + bytes.size());
        if (failure_ != Failure::None && text.size() + bytes.size() > room_) {
            if (failure_ == Failure::Closed)
                throw voxtane::OutputClosed{};
            throw voxtane::OutputFailed("No space left on device");
        }
        text.append(bytes);
    }

    std::string text;
    std::vector<std::size_t> writeEnds;  // where each write ended, or would have

private:
    Failure failure_;
    std::size_t room_;
};
