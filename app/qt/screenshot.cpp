// Saves a picture of the main window with its default settings after one run, for the
// README, in the desktop's palette or, with --dark, under a dark palette:
//   QT_QPA_PLATFORM=xcb tests/support/with-xvfb.sh build/app/voxtane_screenshot docs/screenshot.png
//   QT_QPA_PLATFORM=xcb tests/support/with-xvfb.sh build/app/voxtane_screenshot --dark docs/screenshot-dark.png
#include "TForm1.h"

#include <QApplication>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest/QTest>

#include <cstdio>
#include <cstring>

namespace {

// The common dark Fusion scheme, as a desktop with a dark theme hands it to the program.
QPalette DarkPalette()
{
    const QColor window(53, 53, 53), text(Qt::white), greyed(127, 127, 127);
    QPalette dark(text, window, QColor(80, 80, 80), QColor(35, 35, 35), QColor(44, 44, 44), text,
                  text, QColor(35, 35, 35), window);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, greyed);
    return dark;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const bool dark = argc == 3 && std::strcmp(argv[1], "--dark") == 0;
    if (argc != 2 && !dark) {
        std::fprintf(stderr, "usage: voxtane_screenshot [--dark] <file.png>\n");
        return 2;
    }
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    }
    const char* file = argv[argc - 1];
    voxtane::TForm1 form;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        std::fprintf(stderr, "voxtane_screenshot: the window did not become active\n");
        return 1;
    }
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QApplication::processEvents();
    if (!form.grab().save(QString::fromLocal8Bit(file))) {
        std::fprintf(stderr, "voxtane_screenshot: cannot write %s\n", file);
        return 1;
    }
    return 0;
}
