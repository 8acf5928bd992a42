#include "SensitiveClipboard.h"

#include "WindowTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace voxtane {

QMimeData* SensitiveMimeData(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    // A DWORD 0 says "no" to history and cloud upload; the exclusion format only has to
    // be present. Elsewhere they are extra targets nobody asks for.
    const QByteArray dwordZero(4, '\0');
    data->setData(QString::fromLatin1(ExcludeFromMonitorFormat), dwordZero);
    for (const std::string_view format : ZeroDwordFormats)
        data->setData(QString::fromLatin1(format), dwordZero);
    return data;
}

namespace {

// Whether the clipboard took the data: what it holds afterwards is this very object. On
// X11 that asks the server who owns the clipboard; another program may have taken it at
// the same moment, and Qt then only logs a warning.
bool TakeClipboard(const QString& text)
{
    QClipboard& clipboard = *QGuiApplication::clipboard();
    const QPointer<QMimeData> data = SensitiveMimeData(text);
    clipboard.setMimeData(data);
    return data && clipboard.mimeData() == data.data();
}

} // namespace

bool CopySensitiveText(const QString& text)
{
    if (TakeClipboard(text))
        return true;
    // Qt sets the X11 owner with the time of the last event it has read, so an owner set
    // after that time wins. Reading the pending events (the new owner's notice among them,
    // but no input) brings the time up to date for the second try.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return TakeClipboard(text);
}

} // namespace voxtane
