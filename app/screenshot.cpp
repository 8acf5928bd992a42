// Saves a picture of the main window with its default settings after one run, for the
// README:  QT_QPA_PLATFORM=xcb xvfb-run -a build/app/voxtane_screenshot docs/screenshot.png
#include "TForm1.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QtTest/QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: voxtane_screenshot <file.png>\n");
        return 2;
    }
    voxtane::TForm1 form;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        std::fprintf(stderr, "voxtane_screenshot: the window did not become active\n");
        return 1;
    }
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QApplication::processEvents();
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "voxtane_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
