#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

// A temporary file that code under test writes through its descriptor, read back whole.
// std::tmpfile and fileno are there on every build, where a pipe is not.
class TempFile {
public:
    TempFile() : file_(std::tmpfile())
    {
        if (!file_)
            throw std::runtime_error("no temporary file");
    }
    ~TempFile() { std::fclose(file_); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int Fd() const { return fileno(file_); }

    // Leaves the file at its start, for a reader of the descriptor.
    void Write(std::string_view text)
    {
        // An empty view may have no data pointer, which fwrite must not be given.
        if ((!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) || std::fflush(file_) != 0)
            throw std::runtime_error("temporary file not written");
        std::rewind(file_);
    }

    std::string Text() const
    {
        std::rewind(file_);
        std::string text;
        char chunk[65536];
        std::size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, file_)) > 0)
            text.append(chunk, got);
        return text;
    }

private:
    std::FILE* file_;
};
