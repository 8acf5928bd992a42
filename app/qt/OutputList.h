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

    // Scrolls to the last lines, where appending leaves the list.
    void ScrollToEnd();

    // Scrolls up by `lines` display lines, counted after wrapping, as the edit control's
    // line scroll does. Only the blocks passed are laid out: the scroll bar counts a
    // block not yet laid out as one line, so its value alone cannot be trusted.
    void ScrollUpDisplayLines(int lines);

protected:
    QMimeData* createMimeDataFromSelection() const override;
};

} // namespace voxtane
