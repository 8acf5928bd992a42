#include "OutputList.h"

#include "EventEdge.h"
#include "FailureTexts.h"
#include "OutputListBuffer.h"
#include "ScrollBack.h"
#include "SensitiveClipboard.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextLayout>

namespace voxtane {

void OutputList::ScrollToEnd()
{
    QScrollBar& bar = *verticalScrollBar();
    bar.setValue(bar.maximum());
}

void OutputList::ScrollUpDisplayLines(int lines)
{
    QTextDocument& text = *document();
    QAbstractTextDocumentLayout& layout = *text.documentLayout();
    QScrollBar& bar = *verticalScrollBar();

    // The scroll bar's value is the top display line, counting each block by the lines
    // it has been laid out to (one until then).
    const QTextBlock top = text.findBlockByLineNumber(bar.value());
    if (!top.isValid())
        return;
    const DisplayLine from{top.blockNumber(), bar.value() - top.firstLineNumber()};

    DisplayLine target;
    {
        // Every block laid out announces a new document size, and the list resizes its
        // scroll bar each time: a quarter of the walk for a thousand wrapped lines. Once,
        // at the end, does the same.
        const QSignalBlocker quiet(layout);
        target = MoveUpDisplayLines(from, lines, [&](int blockNumber) {
            const QTextBlock block = text.findBlockByNumber(blockNumber);
            layout.blockBoundingRect(block);  // lays the block out, which sets its line count
            return block.isVisible() ? block.layout()->lineCount() : 0;
        });
    }
    emit layout.documentSizeChanged(layout.documentSize());

    bar.setValue(text.findBlockByNumber(target.block).firstLineNumber() + target.line);
}

QMimeData* OutputList::createMimeDataFromSelection() const
{
    // Nothing rather than the strings unmarked, should the marked copy fail.
    QMimeData* data = nullptr;
    AtEventEdge(FailureTexts::WindowStepFailed, [&] {
        const QString selected = textCursor().selection().toPlainText();
        data = SensitiveMimeData(QString::fromStdU16String(ClipboardText(selected.toStdU16String())));
    });
    return data;
}

} // namespace voxtane
