#pragma once

#include <QPlainTextEdit>

namespace voxtane {

// The output list. What the user copies out of it by hand (Ctrl+C, the context menu, a
// drag) is marked as sensitive like the run's own copy, with CR LF line breaks, so that
// the strings do not end up in a clipboard history by that route either.
class OutputList : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    QMimeData* createMimeDataFromSelection() const override;
};

} // namespace voxtane
