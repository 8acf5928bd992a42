#include "OutputList.h"

#include "EventEdge.h"
#include "OutputListBuffer.h"
#include "SensitiveClipboard.h"

#include <QTextCursor>
#include <QTextDocumentFragment>

namespace voxtane {

QMimeData* OutputList::createMimeDataFromSelection() const
{
    // Nothing rather than the strings unmarked, should the marked copy fail.
    QMimeData* data = nullptr;
    AtEventEdge("the output list", [&] {
        const QString selected = textCursor().selection().toPlainText();
        data = SensitiveMimeData(QString::fromStdU16String(ClipboardText(selected.toStdU16String())));
    });
    return data;
}

} // namespace voxtane
