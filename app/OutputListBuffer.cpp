#include "OutputListBuffer.h"

#include "Cp932.h"

#include <algorithm>

namespace voxtane {

void OutputListBuffer::TakeLine(std::string_view line)
{
    if (ascii_)
        ascii_ = std::all_of(line.begin(), line.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    bytes_.append(line);
    bytes_.push_back('\n');
}

QString OutputListBuffer::ListText() const
{
    if (ascii_)
        return QString::fromLatin1(bytes_.data(), static_cast<qsizetype>(bytes_.size()));
    // A line break is never the second byte of a two-byte character, so converting the
    // whole text reads each line as converting it alone would.
    return QString::fromStdString(Cp932ToUtf8(bytes_));
}

QString ClipboardText(const QString& listText)
{
    // Sized once and filled a line at a time: replacing each line break in place grows
    // the text again and again, a sixth of the run command's time for the largest list.
    QString text(listText.size() + listText.count(QLatin1Char('\n')), Qt::Uninitialized);
    QChar* out = text.data();
    const QChar* const in = listText.constData();
    qsizetype from = 0;
    for (qsizetype end; (end = listText.indexOf(QLatin1Char('\n'), from)) >= 0; from = end + 1) {
        out = std::copy(in + from, in + end, out);
        *out++ = QLatin1Char('\r');
        *out++ = QLatin1Char('\n');
    }
    std::copy(in + from, in + listText.size(), out);
    return text;
}

} // namespace voxtane
