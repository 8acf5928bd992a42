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
    QString text = listText;
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

} // namespace voxtane
