#include "ShellQuote.h"

#include "ChildProcess.h"
#include "ShellQuoteTestSupport.h"

#include <doctest/doctest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace voxtane;

// Values as hex, one group each, since they may hold any byte.
namespace doctest {
template <> struct StringMaker<std::vector<std::string>> {
    static String convert(const std::vector<std::string>& values)
    {
        std::string hex = "{";
        for (const std::string& value : values) {
            hex += ' ';
            for (const char byte : value) {
                char digits[3];
                std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(byte));
                hex += digits;
            }
        }
        hex += " }";
        return hex.c_str();
    }
};
} // namespace doctest

namespace {

// The words as bash reads them from a script: the values it would pass to a command.
std::vector<std::string> ThroughBash(const std::vector<std::string>& words)
{
    std::string script = "printf '%s\\0'";  // no argument can hold a NUL byte
    for (const std::string& word : words)
        script += ' ' + word;
    const ProgramRun bash = RunChild({"bash", "-s"}, script + '\n');
    if (bash.status != 0)
        return {"<bash failed>"};
    std::vector<std::string> values;
    for (std::size_t start = 0, end = 0; (end = bash.out.find('\0', start)) != std::string::npos; start = end + 1)
        values.push_back(bash.out.substr(start, end - start));
    return values;
}

} // namespace

TEST_CASE("bash reads a quoted word back as the text")
{
    for (const QuotedRow& row : QuotedRows()) {
        INFO(row.name);
        CHECK(ThroughBash({ShellQuote(row.text)}) == std::vector<std::string>{row.text});
    }
}

TEST_CASE("bash reads the words of any bytes back as those bytes")
{
    const std::vector<std::string> texts = AnyByteTexts();
    std::vector<std::string> words;
    for (const std::string& text : texts)
        words.push_back(ShellQuote(text));
    CHECK(ThroughBash(words) == texts);
}
