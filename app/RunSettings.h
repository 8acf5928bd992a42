#pragma once

#include "GenerationSettings.h"

#include <cstdint>
#include <string>

namespace voxtane {

// What the run command reads from the window's controls, as the controls hold it. The
// texts are UTF-8, the form both front ends can hand over without loss.
struct RunControls {
    bool lengthMode = true;     // RadioButton1
    bool digits = false;        // CheckBox1
    bool upperCase = false;     // CheckBox2
    bool lowerCase = false;     // CheckBox3
    bool symbols = false;       // CheckBox4
    bool moreDigits = false;    // CheckBox6
    std::string excludedChars;  // Edit2
    long double length = 0;     // NValEdit1, as the field shows it
    long double count = 0;      // NValEdit2, as the field shows it
    std::string pattern;        // Edit1
};

// A numeric field's value as a 32-bit count: truncated toward zero. Values beyond the
// 32-bit range are clamped and NaN gives 0, where a plain conversion would be undefined.
std::int32_t TruncateToInt32(long double value);

// The settings of one run; the texts become code page 932 byte strings. A character the
// code page cannot hold is left out rather than replaced by a look-alike.
GenerationSettings SettingsFromControls(const RunControls& controls);

} // namespace voxtane
