// The window's icon: the icon theme's when the theme holds the program's icon, so the
// window shows what the menu shows, and the sizes compiled into the program otherwise.
#include "WindowIcon.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace voxtane;

class WindowIconTest : public QObject {
    Q_OBJECT

private slots:
    void compiledInWhenNoThemeHoldsIt();
    void themeIconWhenInstalled();
};

namespace {

QColor PixelAt(const QIcon& icon, int size, int x, int y)
{
    return icon.pixmap(size).toImage().pixelColor(x, y);
}

} // namespace

void WindowIconTest::compiledInWhenNoThemeHoldsIt()
{
    QTemporaryDir emptyThemes;
    QIcon::setThemeSearchPaths({emptyThemes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    const QIcon icon = VoxtaneIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    // The die: a transparent corner, the blue face, the white middle pip.
    QCOMPARE(PixelAt(icon, 32, 0, 0).alpha(), 0);
    const QColor face = PixelAt(icon, 32, 16, 5);
    QVERIFY2(face.blue() > 150 && face.red() < 100, qPrintable(face.name()));
    QCOMPARE(PixelAt(icon, 32, 16, 16), QColor(Qt::white));
}

void WindowIconTest::themeIconWhenInstalled()
{
    // A theme whose copy of the icon is plain red, unlike the compiled-in die.
    QTemporaryDir themes;
    const QDir root(themes.path());
    QVERIFY(root.mkpath(QStringLiteral("hicolor/32x32/apps")));
    QFile index(root.filePath(QStringLiteral("hicolor/index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n"
                "[32x32/apps]\nSize=32\nContext=Applications\nType=Threshold\n");
    index.close();
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(root.filePath(QStringLiteral("hicolor/32x32/apps/" VOXTANE_APP_ID ".png"))));
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    const QIcon icon = VoxtaneIcon();
    QCOMPARE(icon.name(), QStringLiteral(VOXTANE_APP_ID));
    QCOMPARE(PixelAt(icon, 32, 16, 16), QColor(Qt::red));
}

QTEST_MAIN(WindowIconTest)
#include "tst_windowicon.moc"
