#pragma once

#include <QString>

class QMimeData;

namespace voxtane {

// The text as clipboard data that clipboard managers and clipboard histories are asked
// not to keep: KDE's password manager hint, and the formats Windows reads for its
// history and cloud sync. The text itself is the plain text given.
QMimeData* SensitiveMimeData(const QString& text);

// Replaces what the clipboard holds with the text, marked as above, and checks that the
// program then owns the clipboard, trying once more when it does not. False when the
// second try failed too: the clipboard holds another program's data.
bool CopySensitiveText(const QString& text);

} // namespace voxtane
