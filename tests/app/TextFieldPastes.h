#pragma once

#include <array>
#include <string_view>

// Pastes into the window's text fields, and what each field keeps: one table that the Qt
// window's test and the Win32 window's test both play, so that the two windows are held to
// the same text after the same pastes. Each case sets the field's text, then for each
// paste puts the caret at the end and pastes there; the field then holds `kept`, and the
// window has beeped once for each paste that held a character code page 932 cannot hold.
namespace text_field_pastes {

struct PasteCase {
    std::string_view name;
    std::string_view field;                  // the form name of the field
    std::string_view start;                  // UTF-8
    std::array<std::string_view, 2> pastes;  // UTF-8; an empty one is no paste
    std::string_view kept;                   // UTF-8
    int beeps;
};

// 39 kanji and kana, 78 bytes in code page 932.
inline constexpr std::string_view Iroha = "色は匂へど散りぬるを我が世誰ぞ常ならむ有為の奥山今日越えて浅き夢見じ酔ひもせず";
// 47 half-width katakana, one byte each.
inline constexpr std::string_view HalfWidthIroha = "ｲﾛﾊﾆﾎﾍﾄﾁﾘﾇﾙｦﾜｶﾖﾀﾚｿﾂﾈﾅﾗﾑｳｲﾉｵｸﾔﾏｹﾌｺｴﾃｱｻｷﾕﾒﾐｼｴﾋﾓｾｽ";

inline constexpr PasteCase Cases[] = {
    {"two long Japanese pastes stop at 100 bytes, not at 100 characters", "Edit2", "",
     {Iroha, Iroha},
     "色は匂へど散りぬるを我が世誰ぞ常ならむ有為の奥山今日越えて浅き夢見じ酔ひもせず色は匂へど散りぬるを我", 0},
    {"after the symbols a Japanese paste takes the bytes that are left", "Edit2",
     "-_@*+/.,<>[]{}`:;\\\"!#$%&'()=~^|", {Iroha, ""},
     "-_@*+/.,<>[]{}`:;\\\"!#$%&'()=~^|色は匂へど散りぬるを我が世誰ぞ常ならむ有為の奥山今日越えて浅き夢見じ", 0},
    {"half-width katakana count one byte each, kanji two", "Edit2", "", {HalfWidthIroha, Iroha},
     "ｲﾛﾊﾆﾎﾍﾄﾁﾘﾇﾙｦﾜｶﾖﾀﾚｿﾂﾈﾅﾗﾑｳｲﾉｵｸﾔﾏｹﾌｺｴﾃｱｻｷﾕﾒﾐｼｴﾋﾓｾｽ色は匂へど散りぬるを我が世誰ぞ常ならむ有為の奥山今日", 0},
    {"a kanji does not fit into the last byte, a half-width kana does", "Edit1",
     "ｱ色は匂へど散りぬるを我が世誰ぞ常ならむ有為の奥山今日越えて浅き夢見じ酔ひもせず色は匂へど散りぬるを", {"鍵", "ｲ鍵"},
     "ｱ色は匂へど散りぬるを我が世誰ぞ常ならむ有為の奥山今日越えて浅き夢見じ酔ひもせず色は匂へど散りぬるをｲ", 0},
    {"an emoji in a Japanese paste is left out with a beep, the rest kept", "Edit1", "XX-",
     {"色は匂へど\U0001F600散りぬるを", "我が世\U0001F338誰ぞ"}, "XX-色は匂へど散りぬるを我が世誰ぞ", 2},
    {"a kana code page 932 lacks beeps, and the rest still stops at 100 bytes", "Edit2", Iroha,
     {"色は\u3094匂へど散りぬるを我が世誰ぞ", ""},
     "色は匂へど散りぬるを我が世誰ぞ常ならむ有為の奥山今日越えて浅き夢見じ酔ひもせず色は匂へど散りぬるを我", 1},
    {"the yen sign goes in as the code page's backslash", "Edit1", "XX", {"\u00A5-00", ""}, "XX\\-00", 0},
    {"a paste of several lines gives its first line", "Edit2", "", {"浅き夢見じ\r\n酔ひもせず", ""}, "浅き夢見じ", 0},
};

} // namespace text_field_pastes
