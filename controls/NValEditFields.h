#pragma once

#include "TColor.h"

namespace voxtane {

// The published properties of a numeric edit, in declaration order (Value aside: it is
// the entry's number).
struct NValEditSettings {
    bool PrmtNegative = true;   // negative values are permitted
    char LeadingChar = ' ';     // shown in front of the number; a space means none
    bool ZeroDisplay = false;   // zero shows as "0" rather than an empty text
    int MaxDigits = 9;          // integer and decimal digits together, 1 to 15
    int FixDecimal = -1;        // fixed decimals; -1 floats within MaxDigits
    bool PutAComma = true;      // group integer digits by three with ","
    bool EnterNext = false;     // Enter moves the focus on
    bool ArrowNext = false;     // Up and Down move the focus back and on
    bool DelAllClear = false;   // Delete clears even without a selection
    TColor MinusColor = clWindowText;
    bool AutoSelect = true;     // the whole text is selected when the focus arrives by keyboard
};

// The typing state: the number entered so far and the counters the keystroke entry works
// on between two renderings.
struct NValEntry {
    long double Value = 0.0L;
    int DigitCount = 0;         // digit positions in use (a value below 1 counts its 0)
    int DecimalCount = 0;       // decimals currently shown
    bool PointEntered = false;  // decimals shown, or a point typed with none yet
    bool Negative = false;      // a minus is in effect, also before any digit
};

// The state of a numeric edit as its readers see it. Invariants after every SetValue:
// 1 <= MaxDigits <= 15, -1 <= FixDecimal < MaxDigits, PointEntered == (DecimalCount > 0),
// DigitCount <= MaxDigits, Value < 0 implies Negative, Negative implies PrmtNegative.
struct NValEditFields : NValEditSettings, NValEntry {
    long double SavedValue = 0.0L; // what Escape brings back
    TColor PlainColor = clWindowText; // the font colour of numbers that are not negative
};

} // namespace voxtane
