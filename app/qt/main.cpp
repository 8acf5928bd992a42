#include "DisplayCheck.h"
#include "FormLayout.h"
#include "RunWindow.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char* argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Without a display the toolkit aborts with a page about platform plugins; one line
    // says what is missing instead.
    if (const auto reason = voxtane::MissingDisplayReason(&std::getenv)) {
        std::fprintf(stderr, "%s\n", reason->c_str());
        return EXIT_FAILURE;
    }
#endif
    QApplication application(argc, argv);
    // No display name: Qt would append it to every window title, the warning box's caption
    // included, and each window's title is its own.
    QApplication::setApplicationName(QString::fromUtf8(voxtane::ApplicationTitle.data(),
                                                       static_cast<qsizetype>(voxtane::ApplicationTitle.size())));
    // Names the menu entry, so that docks on X11 and Wayland match the window to it.
    QApplication::setDesktopFileName(QStringLiteral(VOXTANE_APP_ID));

    return voxtane::RunWindow([] { return std::make_unique<voxtane::TForm1>(); });
}
