#include "Cp932FieldValidator.h"

#include "EventEdge.h"
#include "FailureTexts.h"
#include "PlatformServices.h"

namespace voxtane {

Cp932FieldValidator::Cp932FieldValidator(int byteLimit, QObject* parent)
    : QValidator(parent), filter_(byteLimit)
{
}

QValidator::State Cp932FieldValidator::validate(QString& input, int& pos) const
{
    // Returning the fitted text as Acceptable makes the edit take it in place of the
    // proposed one; Invalid would throw away the part of a paste that fits. An edit that
    // cannot be fitted is refused whole.
    State state = Invalid;
    AtEventEdge(FailureTexts::WindowStepFailed, [&] {
        const Cp932FieldEdit edit =
            filter_.Fit(std::u16string_view(reinterpret_cast<const char16_t*>(input.utf16()),
                                            static_cast<std::size_t>(input.size())),
                        pos);
        if (edit.refused)
            MessageBeep();
        const QString fitted = QString::fromStdU16String(edit.text);
        if (fitted != input) {
            input = fitted;
            pos = edit.cursor;
        }
        state = Acceptable;
    });
    return state;
}

} // namespace voxtane
