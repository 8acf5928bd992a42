#pragma once

#include "TColor.h"

namespace voxtane {

// The state of a numeric edit, in declaration order. Invariants after every SetValue:
// 1 <= MaxDigits <= 15, -1 <= FixDecimal < MaxDigits, PointEntered == (DecimalCount > 0),
// DigitCount <= MaxDigits, Value < 0 implies Negative, Negative implies PrmtNegative.
struct NValEditFields {
    bool PrmtNegative = true;   // negative values are permitted
    char LeadingChar = ' ';     // shown in front of the number; a space means none
    bool ZeroDisplay = false;   // zero shows as "0" rather than an empty text
    int MaxDigits = 9;          // integer and decimal digits together, 1 to 15
    int DigitCount = 0;         // digit positions in use (a value below 1 counts its 0)
    int DecimalCount = 0;       // decimals currently shown
    int FixDecimal = -1;        // fixed decimals; -1 floats within MaxDigits
    bool PointEntered = false;  // decimals shown, or a point typed with none yet
    long double Value = 0.0L;
    bool Negative = false;      // a minus is in effect, also before any digit
    bool MouseActivated = false;
    bool DoubleClicked = false;
    bool PutAComma = true;      // group integer digits by three with ","
    bool EnterNext = false;     // Enter moves the focus on
    bool ArrowNext = false;     // Up and Down move the focus back and on
    long double SavedValue = 0.0L; // what Escape brings back
    bool ReparseOnSetText = false; // a text written from outside is parsed
    bool DelAllClear = false;   // Delete clears even without a selection
    TColor MinusColor = clWindowText;
    TColor PlainColor = clWindowText;
    bool ColorChanging = false; // the control itself is changing its font colour
};

} // namespace voxtane
