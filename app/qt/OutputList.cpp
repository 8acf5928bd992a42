#include "OutputList.h"

#include "OutputListBuffer.h"
#include "SensitiveClipboard.h"

#include <QTextCursor>
#include <QTextDocumentFragment>

namespace voxtane {

QMimeData* OutputList::createMimeDataFromSelection() const
{
    const QString selected = textCursor().selection().toPlainText();
    return SensitiveMimeData(QString::fromStdU16String(ClipboardText(selected.toStdU16String())));
}

} // namespace voxtane
