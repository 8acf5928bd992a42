/*
 * Fills RunControls one control at a time through type-specific Set overloads, then turns the
 * gathered values into one run's GenerationSettings. A setting handed to the overload of the wrong
 * type falls to WrongType, so a mismatched table row fails at its first Set instead of silently
 * storing nothing. Numbers are truncated and clamped to 32 bits, and texts are converted from
 * UTF-8 to code page 932.
 */
#include "RunSettings.h"

#include "Cp932.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace voxtane {

namespace {

[[noreturn]] void WrongType()
{
    throw std::logic_error("a control feeds a setting of another type");
}

} // namespace

void RunControls::Set(Setting setting, bool ticked)
{
    switch (setting) {
    case Setting::LengthMode: lengthMode = ticked; return;
    case Setting::Digits: digits = ticked; return;
    case Setting::UpperCase: upperCase = ticked; return;
    case Setting::LowerCase: lowerCase = ticked; return;
    case Setting::Symbols: symbols = ticked; return;
    case Setting::MoreDigits: moreDigits = ticked; return;
    case Setting::CopyToClipboard: copyToClipboard = ticked; return;
    default: WrongType();
    }
}

void RunControls::Set(Setting setting, std::string text)
{
    switch (setting) {
    case Setting::ExcludedChars: excludedChars = std::move(text); return;
    case Setting::Pattern: pattern = std::move(text); return;
    default: WrongType();
    }
}

void RunControls::Set(Setting setting, long double shown)
{
    switch (setting) {
    case Setting::Length: length = shown; return;
    case Setting::Count: count = shown; return;
    default: WrongType();
    }
}

std::int32_t TruncateToInt32(long double value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    // NaN compares false with both bounds below, so it has to be caught first or it would reach
    // the final cast.
    if (std::isnan(value))
        return 0;
    const long double truncated = std::trunc(value);
    if (truncated <= static_cast<long double>(Limits::min()))
        return Limits::min();
    // For example, 3e9 truncates to 3e9, which is at or above the maximum and so clamps to
    // 2147483647, while -3.7 becomes -3.
    if (truncated >= static_cast<long double>(Limits::max()))
        return Limits::max();
    return static_cast<std::int32_t>(truncated);
}

GenerationSettings SettingsFromControls(const RunControls& controls)
{
    GenerationSettings settings;
    // An unticked length-mode control means pattern mode.
    settings.Mode = controls.lengthMode ? GenerationMode::gmLength : GenerationMode::gmPattern;
    settings.UseDigits = controls.digits;
    settings.UseUpperCase = controls.upperCase;
    settings.UseLowerCase = controls.lowerCase;
    settings.UseSymbols = controls.symbols;
    settings.MoreDigits = controls.moreDigits;
    settings.ExcludedChars = Utf8ToCp932LeavingOut(controls.excludedChars);
    settings.Length = TruncateToInt32(controls.length);
    settings.Count = TruncateToInt32(controls.count);
    settings.Pattern = Utf8ToCp932LeavingOut(controls.pattern);
    return settings;
}

} // namespace voxtane
