#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

// Texts and the words ShellQuote makes of them, read both where the word is checked
// alone and where a shell reads it back.
struct QuotedRow {
    std::string_view name;
    std::string text;
    std::string quoted;
};

inline const std::vector<QuotedRow>& QuotedRows()
{
    static const std::vector<QuotedRow> rows = {
        {"plain text", "--colour", "'--colour'"},
        {"nothing", "", "''"},
        {"kanji stay as they are", "漢字", "'漢字'"},
        {"a backslash needs nothing in single quotes", "a\\b", "'a\\b'"},
        {"escape at the start, bell at the end", "\x1B]0;pwned\a", "$'\\033'']0;pwned'$'\\a'"},
        {"carriage return and line break, one escape run", "5\r\nrm", "'5'$'\\r\\n''rm'"},
        {"a byte that is not UTF-8", "x\x80y", "'x'$'\\200''y'"},
        {"a cut-off character", "a\xE3\x81", "'a'$'\\343\\201'"},
        {"DEL and a C1 control", "\x7F\xC2\x9B", "$'\\177\\302\\233'"},
        {"single quotes", "it's'", "'it'\\''s'\\'"},
        {"tab, vertical tab, form feed, backspace", "\t\v\f\b", "$'\\t\\v\\f\\b'"},
    };
    return rows;
}

// 300 texts of 1 to 12 bytes, each byte anything but NUL, which no argument can hold;
// the same texts on every run.
inline std::vector<std::string> AnyByteTexts()
{
    std::mt19937 random(14);
    std::uniform_int_distribution<int> length(1, 12);
    std::uniform_int_distribution<int> byte(1, 255);
    std::vector<std::string> texts;
    for (int i = 0; i < 300; ++i) {
        std::string text(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : text)
            c = static_cast<char>(byte(random));
        texts.push_back(text);
    }
    return texts;
}
