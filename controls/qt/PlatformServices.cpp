#include "PlatformServices.h"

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

} // namespace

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

} // namespace voxtane
