#include "PlatformServices.h"

#include "NValEditTexts.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace voxtane {
namespace {

std::function<void()>& beepHandler()
{
    static std::function<void()> handler = [] { QApplication::beep(); };
    return handler;
}

std::function<void(const QString&)>& showMessageHandler()
{
    static std::function<void(const QString&)> handler = [](const QString& message) {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), message,
                        QMessageBox::Ok);
        box.exec();
    };
    return handler;
}

WarningHandler& warningHandler()
{
    static WarningHandler handler = [](const QString& caption, const QString& text) {
        QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    };
    return handler;
}

// A warning box waits in the event queue or is open.
bool warningUnderWay = false;

void showWarning(const QString& text) noexcept
{
    try {
        warningHandler()(QString::fromUtf8(NValEditTexts::FailureCaption), text);
    } catch (...) {
        QApplication::beep();
    }
    warningUnderWay = false;
}

} // namespace

void QueueFailureWarning(const char* what, const char* reason) noexcept
{
    if (warningUnderWay)
        return;
    try {
        const QString text = QString::fromUtf8(what) + QLatin1Char('\n')
                           + QString::fromUtf8(reason ? reason : NValEditTexts::UnknownFailure);
        warningUnderWay = true;
        QMetaObject::invokeMethod(qApp, [text] { showWarning(text); }, Qt::QueuedConnection);
    } catch (...) {
        warningUnderWay = false;
        QApplication::beep();
    }
}

void MessageBeep()
{
    beepHandler()();
}

void ShowMessage(const QString& message)
{
    showMessageHandler()(message);
}

std::function<void()> SetBeepHandler(std::function<void()> handler)
{
    return std::exchange(beepHandler(), std::move(handler));
}

std::function<void(const QString&)> SetShowMessageHandler(std::function<void(const QString&)> handler)
{
    return std::exchange(showMessageHandler(), std::move(handler));
}

WarningHandler SetWarningHandler(WarningHandler handler)
{
    return std::exchange(warningHandler(), std::move(handler));
}

} // namespace voxtane
