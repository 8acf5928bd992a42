#pragma once

#include "FormHost.h"
#include "Key.h"
#include "RandomSource.h"

namespace voxtane {

struct RunControls;

// Every decision of the main window, in plain C++: the toolkit reports events to it and
// does what it asks through FormHost. Keeps no state but whether the window has been
// activated yet.
class FormCore {
public:
    FormCore(FormHost& host, RandomSource& random);

    // The window became active. `fromOwnWindow`: the program's previous active window
    // was another of its own (a warning box, say), not another program's. The first
    // activation counts whatever it came from; after it only a return from one of the
    // program's own windows does. A counted activation seeds the generator, then applies
    // the mode. Returns whether it counted.
    bool FormActivate(bool fromOwnWindow);

    // Applies the mode the radio buttons hold: what is enabled, and which label is grey.
    void RadioButtonClick();

    // A key-down the window saw before the focused control: Enter runs, whatever the
    // modifier keys. The key goes on to the control either way.
    void FormKeyDown(Key key);

    // The run command: settings from the shown values, the batch into the list, the copy
    // and the scroll back, and the warnings. A run that fails leaves the list as it was
    // and says why.
    void Button1Click();

    // Shows the strength of the current settings on the run button; the host calls it
    // whenever a control that a run reads changes (the count aside, which plays no part
    // in one string).
    void ShowStrengthHint();

private:
    RunControls ReadRunControls() const;

    FormHost& host_;
    RandomSource& random_;
    bool activated_ = false;
};

} // namespace voxtane
