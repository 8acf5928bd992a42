#include "Cp932FieldValidator.h"

#include "Cp932FieldFilter.h"
#include "EventEdge.h"
#include "FailureTexts.h"
#include "PlatformServices.h"

namespace voxtane {

Cp932FieldValidator::Cp932FieldValidator(int byteLimit, QObject* parent)
    : QValidator(parent), byteLimit_(byteLimit)
{
}

QValidator::State Cp932FieldValidator::validate(QString& input, int& pos) const
{
    // Returning the fitted text as Acceptable makes the edit take it in place of the
    // proposed one; Invalid would throw away the part of a paste that fits. An edit that
    // cannot be fitted is refused whole.
    State state = Invalid;
    AtEventEdge(FailureTexts::WindowStepFailed, [&] {
        Cp932FieldEdit edit = FitCp932Edit(accepted_, input, pos, byteLimit_);
        if (edit.refused)
            MessageBeep();
        if (edit.text != input) {
            input = edit.text;
            pos = edit.cursor;
        }
        accepted_ = std::move(edit.text);
        state = Acceptable;
    });
    return state;
}

} // namespace voxtane
