#pragma once

#include "Cp932FieldFilter.h"

#include <QValidator>

namespace voxtane {

// Guards a line edit that holds code page 932 text of at most byteLimit bytes, by the text
// fields' rule (Cp932FieldFilter). Every change of the edit's text passes here (typing,
// paste, drop, input method, undo, setText), so the edit never holds a character the code
// page cannot hold. A refused character beeps. One validator serves one edit.
class Cp932FieldValidator : public QValidator {
    Q_OBJECT

public:
    explicit Cp932FieldValidator(int byteLimit, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    // QValidator::validate is const; the filter's text last accepted is the edit's state
    // as this validator has seen it.
    mutable Cp932FieldFilter filter_;
};

} // namespace voxtane
