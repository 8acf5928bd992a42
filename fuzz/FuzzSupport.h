#pragma once

#include "RandomSource.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the fuzz targets share: reading an input as a sequence of choices, a random source
// that the input scripts, and the checks every target makes of text.

// What the step being checked is about (a message, a text), shown with a broken invariant.
inline std::string& FuzzNote()
{
    static std::string note;
    return note;
}

// A broken invariant: says which, and ends the run as a crash, so that libFuzzer keeps the
// input that made it.
#define FUZZ_REQUIRE(condition)                                                                      \
    do {                                                                                             \
        if (!(condition)) {                                                                          \
            std::fprintf(stderr, "invariant broken at %s:%d: %s\n", __FILE__, __LINE__, #condition);  \
            if (!FuzzNote().empty())                                                                 \
                std::fprintf(stderr, "about: %s\n", FuzzNote().c_str());                             \
            std::abort();                                                                            \
        }                                                                                            \
    } while (false)

// An input read front to back as choices; past its end every choice is the smallest one.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(reinterpret_cast<const char*>(data), size) {}

    bool Empty() const { return at_ >= bytes_.size(); }

    std::uint8_t Byte() { return Empty() ? 0 : static_cast<std::uint8_t>(bytes_[at_++]); }
    bool Bool() { return (Byte() & 1) != 0; }
    // A number in first..last, one byte's worth of choice (two for wider ranges).
    int Between(int first, int last)
    {
        const unsigned span = static_cast<unsigned>(last - first) + 1;
        unsigned value = Byte();
        if (span > 256)
            value = value << 8 | Byte();
        return first + static_cast<int>(value % span);
    }
    // The bytes up to the next separator byte (0xFF by default), or to the end: texts kept
    // apart this way let dictionary words and seed texts read as they are.
    std::string Text(char separator = '\xFF')
    {
        if (Empty())
            return {};
        const std::size_t end = std::min(bytes_.find(separator, at_), bytes_.size());
        std::string text(bytes_.substr(at_, end - at_));
        at_ = end + 1;
        return text;
    }
    std::string_view Rest()
    {
        const std::string_view rest = Empty() ? std::string_view() : bytes_.substr(at_);
        at_ = bytes_.size();
        return rest;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Serves the given bytes and a 0 over and over (the counting bytes 0, 1, 2, ... when none
// are given), so that a run never runs out; a script of rejected bytes makes a run give up.
class LoopingRandomSource final : public voxtane::RandomSource {
public:
    explicit LoopingRandomSource(std::string_view script)
    {
        if (script.empty()) {
            for (int i = 0; i < 256; ++i)
                cycle_.push_back(static_cast<unsigned char>(i));
        } else {
            // Byte 0 picks the first slot of any pool: every pass over the script offers a
            // candidate, so a run ends, if only by giving up.
            cycle_.assign(script.begin(), script.end());
            cycle_.push_back(0);
        }
        // A window of at least 64 bytes, so that the wide draw paths take their wide steps.
        while (cycle_.size() < 64)
            cycle_.insert(cycle_.end(), cycle_.begin(), cycle_.end());
        window_.resize(cycle_.size() * 2);
        std::copy(cycle_.begin(), cycle_.end(), window_.begin());
        std::copy(cycle_.begin(), cycle_.end(), window_.begin() + static_cast<std::ptrdiff_t>(cycle_.size()));
    }

    std::span<const unsigned char> UnusedBytes() override
    {
        return std::span<const unsigned char>(window_).subspan(at_, cycle_.size());
    }
    void Use(std::size_t count) override
    {
        FUZZ_REQUIRE(count <= cycle_.size());
        at_ = (at_ + count) % cycle_.size();
    }
    void Randomize() override {}

private:
    std::vector<unsigned char> cycle_;
    std::vector<unsigned char> window_;
    std::size_t at_ = 0;
};

// The length of the UTF-8 character that starts `text`, or 0 when it does not start with
// one (a stray byte, a cut-off, overlong or surrogate form, a code past U+10FFFF).
inline std::size_t Utf8CharLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto tail = [&](std::size_t i) { return i < text.size() && (b(i) & 0xC0) == 0x80; };
    const unsigned char lead = b(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return tail(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!tail(1) || !tail(2))
            return 0;
        if ((lead == 0xE0 && b(1) < 0xA0) || (lead == 0xED && b(1) >= 0xA0))
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!tail(1) || !tail(2) || !tail(3))
            return 0;
        if ((lead == 0xF0 && b(1) < 0x90) || (lead == 0xF4 && b(1) >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

inline bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8CharLength(text.substr(i));
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// A C0 control, DEL, or a C1 control (U+0080..U+009F, written C2 80..C2 9F); `allowed`
// lists the controls that may stand, such as the line break of a message's end.
inline bool HasRawControl(std::string_view text, std::string_view allowed = {})
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 || byte == 0x7F) && allowed.find(text[i]) == std::string_view::npos)
            return true;
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80
            && static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

// Reads one shell word made of '...' and $'...' pieces and \' from the start of `text`, as
// bash would; `length` is set to the bytes it took. Nothing when no such word starts there.
inline std::optional<std::string> ReadQuotedWord(std::string_view text, std::size_t& length)
{
    std::string word;
    std::size_t i = 0;
    bool any = false;
    while (i < text.size()) {
        if (text[i] == '\'') {
            const std::size_t end = text.find('\'', i + 1);
            if (end == std::string_view::npos)
                return std::nullopt;
            word.append(text.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (text.substr(i, 2) == "$'") {
            i += 2;
            for (;;) {
                if (i >= text.size())
                    return std::nullopt;
                if (text[i] == '\'') {
                    ++i;
                    break;
                }
                if (text[i] != '\\') {
                    word += text[i++];
                    continue;
                }
                if (++i >= text.size())
                    return std::nullopt;
                const char escape = text[i++];
                switch (escape) {
                case 'a': word += '\a'; break;
                case 'b': word += '\b'; break;
                case 't': word += '\t'; break;
                case 'n': word += '\n'; break;
                case 'v': word += '\v'; break;
                case 'f': word += '\f'; break;
                case 'r': word += '\r'; break;
                case 'e': case 'E': word += '\x1B'; break;
                case '\\': word += '\\'; break;
                case '\'': word += '\''; break;
                case '"': word += '"'; break;
                default:
                    if (escape >= '0' && escape <= '7') {
                        int value = escape - '0';
                        for (int digits = 1; digits < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++digits)
                            value = value * 8 + (text[i++] - '0');
                        word += static_cast<char>(value);
                    } else {
                        return std::nullopt;
                    }
                }
            }
        } else if (text.substr(i, 2) == "\\'") {
            word += '\'';
            i += 2;
        } else {
            break;
        }
        any = true;
    }
    if (!any)
        return std::nullopt;
    length = i;
    return word;
}

// Whether `piece` lies in `text` as whole characters: it starts and ends where no UTF-8
// continuation byte does.
inline bool HoldsAsWholeCharacters(std::string_view text, std::string_view piece)
{
    const auto continuation = [&](std::size_t i) {
        return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    if (!IsUtf8(text))
        return text.find(piece) != std::string_view::npos;
    for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) {
        if (!continuation(at) && !continuation(at + piece.size()))
            return true;
    }
    return false;
}
