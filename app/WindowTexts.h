#pragma once

#include <array>
#include <string_view>

// Texts both windows show or hand over (UTF-8), kept in one place so the two say the same.
// What a failure box says is in FailureTexts.h, shared with the numeric fields.
namespace voxtane {

// When the clipboard stays another program's after a second try.
inline constexpr std::string_view CopyFailedWarning = "乱数文字列をクリップボードにコピーできませんでした。";

// The output list has no label panel of its own, so it names itself to screen readers.
inline constexpr std::string_view OutputListName = "生成結果";
inline constexpr std::string_view OutputListDescription =
    "生成した文字列の一覧です（1行に1つ）。実行するたびに新しい結果に置き換わります。";

// The stored texts of the excluded-characters and pattern fields.
inline constexpr std::string_view DefaultExcludedChars = "-_@*+/.,<>[]{}`:;\\\"!#$%&'()=~^|";
inline constexpr std::string_view DefaultPattern = "XX-xx-00-HH-hh";

// Clipboard formats Windows' clipboard history and cloud clipboard read. Data that
// carries them is kept out of both: the exclusion format by being there at all, the two
// others by holding a DWORD 0.
inline constexpr std::string_view ExcludeFromMonitorFormat = "ExcludeClipboardContentFromMonitorProcessing";
inline constexpr std::array<std::string_view, 2> ZeroDwordFormats = {
    "CanIncludeInClipboardHistory", "CanUploadToCloudClipboard"};

} // namespace voxtane
