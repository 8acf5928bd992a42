#pragma once

#include "FormLayout.h"
#include "GenerationSettings.h"

#include <cstdint>
#include <string>

namespace voxtane {

// What the run command reads from the window's controls, as the controls hold it. The
// texts are UTF-8, the form both front ends can hand over without loss. Each control
// stores its value under the setting its row of the window's table says it feeds.
struct RunControls {
    bool lengthMode = true;
    bool digits = false;
    bool upperCase = false;
    bool lowerCase = false;
    bool symbols = false;
    bool moreDigits = false;
    bool copyToClipboard = false;
    std::string excludedChars;
    long double length = 0;  // as the field shows it
    long double count = 0;   // as the field shows it
    std::string pattern;

    // A tick, a text and a number; each throws std::logic_error for a setting that is
    // not of its type.
    void Set(Setting setting, bool ticked);
    void Set(Setting setting, std::string text);
    void Set(Setting setting, long double shown);
};

// A numeric field's value as a 32-bit count: truncated toward zero. Values beyond the
// 32-bit range are clamped and NaN gives 0, where a plain conversion would be undefined.
std::int32_t TruncateToInt32(long double value);

// The settings of one run; the texts become code page 932 byte strings. A character the
// code page cannot hold is left out rather than replaced by a look-alike.
GenerationSettings SettingsFromControls(const RunControls& controls);

} // namespace voxtane
