#pragma once

#include <string_view>

// What a failure box says (UTF-8), for the window and the numeric fields alike: its
// caption, the first line saying what failed, and the reason below it.
namespace voxtane::FailureTexts {

// The caption of every warning box.
inline constexpr std::string_view Caption = "警告";

// What failed, each followed by the reason on a line of its own.
// A step of the window's own handling of an event (a click, a key, its activation).
inline constexpr std::string_view WindowStepFailed = "操作を完了できませんでした。";
// A step of a numeric field's own handling of an event.
inline constexpr std::string_view FieldStepFailed = "数値欄の操作を完了できませんでした。";
// A run: the settings could not be read, or the random source failed.
inline constexpr std::string_view RunFailed = "乱数文字列を作れませんでした。";
// The window itself could not be made.
inline constexpr std::string_view WindowNotMade = "ウィンドウを作れませんでした。";

// The reason of a failure that carries no message of its own.
inline constexpr std::string_view UnknownReason = "unknown failure";

// The random source's failures, by the part that failed. The system's own code and words
// follow on the next line, after SystemErrorLabel.
inline constexpr std::string_view SeedFailed = "システムから乱数の種を得られませんでした。";
inline constexpr std::string_view CipherFailed = "暗号ライブラリで乱数を作れませんでした。";
inline constexpr std::string_view ForkWatchFailed = "プロセスの複製を見張る準備ができませんでした。";
inline constexpr std::string_view SystemErrorLabel = "システムのエラー: ";

// The line on standard error ahead of the reason, when the window cannot be made.
inline constexpr std::string_view WindowNotMadeLine = "voxtane: the window could not be created: ";

} // namespace voxtane::FailureTexts
