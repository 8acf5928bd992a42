#include "SensitiveClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace voxtane {

QMimeData* SensitiveMimeData(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    // A DWORD 0 says "no" to history and cloud upload; the exclusion format only has to
    // be present. Elsewhere they are extra targets nobody asks for.
    const QByteArray dwordZero(4, '\0');
    data->setData(QStringLiteral("ExcludeClipboardContentFromMonitorProcessing"), dwordZero);
    data->setData(QStringLiteral("CanIncludeInClipboardHistory"), dwordZero);
    data->setData(QStringLiteral("CanUploadToCloudClipboard"), dwordZero);
    return data;
}

void CopySensitiveText(const QString& text)
{
    QGuiApplication::clipboard()->setMimeData(SensitiveMimeData(text));
}

} // namespace voxtane
