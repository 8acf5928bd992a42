#include "HalfWidth.h"

#include "Cp932.h"

#include <algorithm>
#include <array>

namespace voxtane {
namespace {

struct Form {
    unsigned short fullWidth; // lead byte * 256 + trail byte
    unsigned char halfWidth;
};

constexpr auto makeTable()
{
    std::array<Form, 161> table{};
    std::size_t n = 0;
    auto add = [&](unsigned short full, unsigned char half) { table[n++] = {full, half}; };
    auto addRun = [&](unsigned short full, unsigned char half, int count) {
        for (int i = 0; i < count; ++i)
            add(static_cast<unsigned short>(full + i), static_cast<unsigned char>(half + i));
    };

    add(0x8140, ' ');  // ideographic space
    add(0x8141, 0xA4); // 、
    add(0x8142, 0xA1); // 。
    add(0x8143, ',');
    add(0x8144, '.');
    add(0x8145, 0xA5); // ・
    add(0x8146, ':');
    add(0x8147, ';');
    add(0x8148, '?');
    add(0x8149, '!');
    add(0x814A, 0xDE); // ゛
    add(0x814B, 0xDF); // ゜
    add(0x814D, '`');
    add(0x814F, '^');
    add(0x8151, '_');
    add(0x815B, 0xB0); // ー
    add(0x815E, '/');
    add(0x815F, '\\');
    add(0x8160, '~');
    add(0x8162, '|');
    add(0x8169, '(');
    add(0x816A, ')');
    add(0x816D, '[');
    add(0x816E, ']');
    add(0x816F, '{');
    add(0x8170, '}');
    add(0x8175, 0xA2); // 「
    add(0x8176, 0xA3); // 」
    add(0x817B, '+');
    add(0x817C, '-');
    add(0x8181, '=');
    add(0x8183, '<');
    add(0x8184, '>');
    add(0x818F, '\\'); // ￥: code page 932 shows 0x5C as the yen sign
    add(0x8190, '$');
    add(0x8193, '%');
    add(0x8194, '#');
    add(0x8195, '&');
    add(0x8196, '*');
    add(0x8197, '@');
    addRun(0x824F, '0', 10);
    addRun(0x8260, 'A', 26);
    addRun(0x8281, 'a', 26);

    // Katakana in code page order; the voiced ones (ガ, パ) need two half-width bytes and
    // the small ヮ ヰ ヱ ヴ ヵ ヶ have no half-width form, so neither is listed.
    add(0x8340, 0xA7); // ァ
    add(0x8341, 0xB1); // ア
    add(0x8342, 0xA8); // ィ
    add(0x8343, 0xB2); // イ
    add(0x8344, 0xA9); // ゥ
    add(0x8345, 0xB3); // ウ
    add(0x8346, 0xAA); // ェ
    add(0x8347, 0xB4); // エ
    add(0x8348, 0xAB); // ォ
    add(0x8349, 0xB5); // オ
    for (unsigned short i = 0; i < 10; ++i) // カ キ ク ケ コ サ シ ス セ ソ, each then its voiced form
        add(static_cast<unsigned short>(0x834A + 2 * i), static_cast<unsigned char>(0xB6 + i));
    add(0x835E, 0xC0); // タ
    add(0x8360, 0xC1); // チ
    add(0x8362, 0xAF); // ッ
    add(0x8363, 0xC2); // ツ
    add(0x8365, 0xC3); // テ
    add(0x8367, 0xC4); // ト
    addRun(0x8369, 0xC5, 5); // ナ ニ ヌ ネ ノ
    for (unsigned short i = 0; i < 5; ++i) // ハ ヒ フ ヘ ホ, each then its two voiced forms
        add(static_cast<unsigned short>(0x836E + 3 * i), static_cast<unsigned char>(0xCA + i));
    add(0x837D, 0xCF); // マ
    add(0x837E, 0xD0); // ミ
    add(0x8380, 0xD1); // ム (0x7F is never a trail byte)
    add(0x8381, 0xD2); // メ
    add(0x8382, 0xD3); // モ
    add(0x8383, 0xAC); // ャ
    add(0x8384, 0xD4); // ヤ
    add(0x8385, 0xAD); // ュ
    add(0x8386, 0xD5); // ユ
    add(0x8387, 0xAE); // ョ
    add(0x8388, 0xD6); // ヨ
    addRun(0x8389, 0xD7, 5); // ラ リ ル レ ロ
    add(0x838F, 0xDC); // ワ
    add(0x8392, 0xA6); // ヲ
    add(0x8393, 0xDD); // ン

    // The full-width apostrophe and quotation mark exist only among the IBM extensions,
    // which code page 932 holds twice.
    add(0xEEFB, '\'');
    add(0xEEFC, '"');
    add(0xFA56, '\'');
    add(0xFA57, '"');

    if (n != table.size())
        throw "the table's size is off"; // stops the compilation: not a constant expression
    return table;
}

constexpr auto forms = makeTable();
static_assert(std::is_sorted(forms.begin(), forms.end(),
                             [](const Form& a, const Form& b) { return a.fullWidth < b.fullWidth; }));

} // namespace

std::string ToHalfWidth(std::string_view cp932)
{
    std::string text;
    text.reserve(cp932.size());
    for (std::size_t i = 0; i < cp932.size(); ++i) {
        const auto lead = static_cast<unsigned char>(cp932[i]);
        if (!IsDBCSLeadByte(lead) || i + 1 == cp932.size()) {
            text += cp932[i];
            continue;
        }
        const auto code = static_cast<unsigned short>(lead << 8 | static_cast<unsigned char>(cp932[i + 1]));
        const auto* form = std::lower_bound(forms.begin(), forms.end(), code,
                                            [](const Form& f, unsigned short c) { return f.fullWidth < c; });
        if (form != forms.end() && form->fullWidth == code)
            text += static_cast<char>(form->halfWidth);
        else
            text.append(cp932.substr(i, 2));
        ++i;
    }
    return text;
}

} // namespace voxtane
