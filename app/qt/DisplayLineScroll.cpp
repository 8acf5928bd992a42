#include "DisplayLineScroll.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>

namespace voxtane {

void ScrollToEnd(QPlainTextEdit& list)
{
    QScrollBar& bar = *list.verticalScrollBar();
    bar.setValue(bar.maximum());
}

void ScrollUpDisplayLines(QPlainTextEdit& list, int lines)
{
    QTextDocument& document = *list.document();
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    QScrollBar& bar = *list.verticalScrollBar();

    // The scroll bar's value is the top display line, counting each block by the lines
    // it has been laid out to (one until then).
    const QTextBlock top = document.findBlockByLineNumber(bar.value());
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
            const QTextBlock block = document.findBlockByNumber(blockNumber);
            layout.blockBoundingRect(block);  // lays the block out, which sets its line count
            return block.isVisible() ? block.layout()->lineCount() : 0;
        });
    }
    emit layout.documentSizeChanged(layout.documentSize());

    const QTextBlock targetBlock = document.findBlockByNumber(target.block);
    bar.setValue(targetBlock.firstLineNumber() + target.line);
}

} // namespace voxtane
