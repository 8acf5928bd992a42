#pragma once

// Every text the numeric edit shows (UTF-8), in one place; what its failure box says is in
// FailureTexts.h, shared with the window.
namespace voxtane::NValEditTexts {

// The design-time messages of the setters and of SetValue.
inline constexpr const char* PrmtNegativeConflict = "PrmtNegative と矛盾します";
inline constexpr const char* MaxDigitsFixDecimalConflict = "MaxDigits, FixDecimal と矛盾します";
inline constexpr const char* MaxDigitsConflict = "MaxDigits と矛盾します";
inline constexpr const char* FixDecimalConflict = "FixDecimal と矛盾します";
inline constexpr const char* MaxDigitsRange = "MaxDigits は 1 から 15 までです。";
inline constexpr const char* MaxDigitsBelowFixDecimal = "小数桁指定と矛盾しています";
inline constexpr const char* ValueZeroed = "最大桁数を超えるため Value をゼロにします";
inline constexpr const char* ValueMadePositive = "Value を正の数に変換します";
inline constexpr const char* FixDecimalInvalid = "値が不正です";
inline constexpr const char* DecimalsCut = "Value の小数桁数を指定桁数に変更します";

// The edit menu of the Qt field.
inline constexpr const char* MenuUndo = "元に戻す(&U)";
inline constexpr const char* MenuCut = "切り取り(&T)";
inline constexpr const char* MenuCopy = "コピー(&C)";
inline constexpr const char* MenuPaste = "貼り付け(&P)";
inline constexpr const char* MenuDelete = "削除(&D)";
inline constexpr const char* MenuSelectAll = "すべて選択(&A)";

} // namespace voxtane::NValEditTexts
