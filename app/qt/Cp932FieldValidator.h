#pragma once

#include <QValidator>

namespace voxtane {

// Guards a line edit that holds code page 932 text of at most byteLimit bytes. Every
// change of the edit's text passes here (typing, paste, drop, input method, setText), so
// the edit never holds a character the code page cannot hold. A refused character beeps.
// One validator serves one edit: it remembers the text it last let through.
class Cp932FieldValidator : public QValidator {
    Q_OBJECT

public:
    explicit Cp932FieldValidator(int byteLimit, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    int byteLimit_;
    // QValidator::validate is const; the text last accepted is the edit's state as this
    // validator has seen it.
    mutable QString accepted_;
};

} // namespace voxtane
