/*
 * Qt implementations of the beep, the message box and the failure reporter's toolkit. Each default
 * behaviour sits in a function-local static std::function, which the Set functions swap out and
 * return, so a test can replace it and later restore the previous one. The toolkit and the
 * reporter are built on the first call to Failures. The toolkit is constructed first, so it
 * outlives the reporter that refers to it.
 */
#include "PlatformServices.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace voxtane {
namespace {

QString FromUtf8(std::string_view text)
{
    // The length is passed explicitly, since a string_view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::function<void()>& beepHandler()
{
    static std::function<void()> handler = [] { QApplication::beep(); };
    return handler;
}

std::function<void(const QString&)>& showMessageHandler()
{
    static std::function<void(const QString&)> handler = [](const QString& message) {
        // The box has no icon and takes the application name as its caption.
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), message,
                        QMessageBox::Ok);
        box.exec();
    };
    return handler;
}

WarningHandler& warningHandler()
{
    static WarningHandler handler = [](const QString& caption, const QString& text) {
        // Held as a QPointer because the owner may be destroyed while the box runs its own event
        // loop; the pointer then reads null and reactivation is skipped.
        const QPointer<QWidget> owner = QApplication::activeWindow();
        QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, owner);
        // A button of its own, so its caption is "OK" whatever translation is loaded.
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
        // The window that owns a closed modal box is active again. A window manager sees
        // to that; without one (offscreen, a bare X server) nothing would.
        if (owner)
            owner->activateWindow();
    };
    return handler;
}

class QtFailureToolkit final : public FailureToolkit {
public:
    void ShowWaitingAfterEvent(FailureReporter& reporter) override
    {
        // The queued call needs qApp as its context object, so without an application this throws
        // instead of losing the warning.
        if (!qApp)
            throw std::logic_error("no application to queue the warning on");
        // Queued, so the reporter shows its box only after the current event has returned to the
        // loop. The reporter is captured by reference and must outlive the queued call.
        QMetaObject::invokeMethod(qApp, [&reporter] { reporter.ShowWaiting(); }, Qt::QueuedConnection);
    }

    void ShowWarning(std::string_view caption, std::string_view text) override
    {
        if (!qApp)
            throw std::logic_error("no application to show the warning on");
        warningHandler()(FromUtf8(caption), FromUtf8(text));
    }

    void LastResort(std::string_view text) noexcept override
    {
        // Prints exactly text.size() bytes, since the view need not end in a null, and flushes at
        // once so the line is written out.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        std::fflush(stderr);
        // The beep needs an application; without one, standard error alone carries the text.
        if (qApp)
            QApplication::beep();
    }
};

} // namespace

FailureReporter& Failures()
{
    static QtFailureToolkit toolkit;
    static FailureReporter reporter(toolkit);
    return reporter;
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
    // std::exchange installs the new handler and returns the old one for the caller to restore.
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
