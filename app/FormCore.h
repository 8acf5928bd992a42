#pragma once

#include "FormHost.h"
#include "Key.h"
#include "RandomSource.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace voxtane {

struct RunControls;

// What a click on a control or a change of it makes the window do, as its row of the
// window's table says.
struct EventEffects {
    bool runs = false;
    bool appliesMode = false;
    bool showsStrength = false;
    friend bool operator==(const EventEffects&, const EventEffects&) = default;
};

EventEffects EffectsOfClick(const ControlLayout& control);
EventEffects EffectsOfChange(const ControlLayout& control);

// Every decision of the main window, in plain C++: the toolkit reports events to it and
// does what it asks through FormHost. Keeps no state but whether the window has been
// activated yet; its warnings go through the host's FailureReporter.
class FormCore {
public:
    FormCore(FormHost& host, RandomSource& random);

    // The window became active. `fromOwnWindow`: the program's previous active window
    // was another of its own (a warning box, say), not another program's. The first
    // activation counts whatever it came from; after it only a return from one of the
    // program's own windows does. A counted activation seeds the generator, then applies
    // the mode. Returns whether it counted. A failure of the activation that returns from
    // a failure box is not reported again (FailureReporter::Activation).
    bool FormActivate(bool fromOwnWindow);

    // The user clicked a control (a button, a check box, a mode option), or changed the
    // value of one (a text, a number). The hosts report every click and change; what
    // follows is decided here, from the control's row of the window's table.
    void Clicked(ControlId id);
    void Changed(ControlId id);

    // Applies the mode the length-mode option holds: what is enabled, and which label is
    // greyed.
    void ApplyMode();

    // A key-down the window saw before the focused control: Enter runs, whatever the
    // modifier keys. The key goes on to the control either way.
    void FormKeyDown(Key key);

    // The run command: settings from the shown values, a new seed (Randomize) so that no
    // state of the random source outlives a run, the batch into the list, the copy and the
    // scroll back, and the warnings. A run that fails leaves the list as it was and says why.
    void Run();

    // Shows the strength of the current settings on the run button.
    void ShowStrengthHint();

    // A step outside a run threw at the edge of an event: the user is told why in a
    // warning box, shown once that event is done, as the host's FailureReporter does it
    // (StepFailed): while a box waits or is open, a further failure adds none.
    void StepFailed(std::exception_ptr failure) noexcept;
    // The toolkit's call once the event is done: shows the waiting warning, if any.
    void ShowQueuedWarning() noexcept;

private:
    RunControls ReadRunControls() const;
    void Apply(EventEffects effects);

    FormHost& host_;
    RandomSource& random_;
    bool activated_ = false;
};

} // namespace voxtane
