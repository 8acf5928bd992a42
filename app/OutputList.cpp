/*
 * A copy from the list hands over its selected text with CR LF breaks, marked as sensitive
 * clipboard data.
 */
#include "OutputList.h"

#include "OutputListBuffer.h"
#include "SensitiveClipboard.h"

#include <QTextCursor>
#include <QTextDocumentFragment>

namespace voxtane {

QMimeData* OutputList::createMimeDataFromSelection() const
{
    return SensitiveMimeData(ClipboardText(textCursor().selection().toPlainText()));
}

} // namespace voxtane
