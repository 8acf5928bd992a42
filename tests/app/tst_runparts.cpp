/*
 * Tests two pieces of the Qt run command that need no window: the MIME data built for the
 * clipboard, and the start-up check of whether a display is there. The clipboard test builds the
 * data from a short key that ends in CR LF and reads back its text and the marks put beside it.
 * The display test is data-driven. Each row gives an environment as a map and the reason expected,
 * and the test hands MissingDisplayReason a lookup over that map in place of the process
 * environment.
 */
#include "DisplayCheck.h"
#include "SensitiveClipboard.h"

#include <QMimeData>
#include <QtTest>

#include <map>
#include <memory>

using namespace voxtane;

using Environment = std::map<std::string, std::string>;
// Registers the map type with Qt's meta-type system, so that QTest::addColumn and QFETCH can carry
// it in a data row.
Q_DECLARE_METATYPE(Environment)

// The Qt run command's parts that need no window: the clipboard data, and the start-up's
// display check.
class TestRunParts : public QObject {
    Q_OBJECT

private slots:
    void clipboardDataIsMarkedSensitive();

    void missingDisplay_data();
    void missingDisplay();
};

void TestRunParts::clipboardDataIsMarkedSensitive()
{
    // The unique_ptr takes the returned QMimeData, so it is deleted when the test ends.
    const std::unique_ptr<QMimeData> data(SensitiveMimeData(QStringLiteral("k3Y\r\n")));
    QCOMPARE(data->text(), QStringLiteral("k3Y\r\n"));
    QCOMPARE(data->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
    // The two clipboard-history formats are expected to hold a DWORD of zero, that is four zero
    // bytes.
    const QByteArray dwordZero(4, '\0');
    QCOMPARE(data->data(QStringLiteral("CanIncludeInClipboardHistory")), dwordZero);
    QCOMPARE(data->data(QStringLiteral("CanUploadToCloudClipboard")), dwordZero);
    // Only the presence of this format is checked, not its bytes.
    QVERIFY(data->hasFormat(QStringLiteral("ExcludeClipboardContentFromMonitorProcessing")));
}

void TestRunParts::missingDisplay_data()
{

    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("reason");  // empty: the window can be opened
    QTest::newRow("no display at all") << Environment{}
        << "voxtane: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
           "set); start it from a desktop session";
    // The first two rows expect the same text, so a DISPLAY set to the empty string counts as no
    // display at all.
    QTest::newRow("an empty DISPLAY is no display") << Environment{{"DISPLAY", ""}}
        << "voxtane: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
           "set); start it from a desktop session";
    QTest::newRow("an X display") << Environment{{"DISPLAY", ":0"}} << "";
    QTest::newRow("a Wayland display") << Environment{{"WAYLAND_DISPLAY", "wayland-0"}} << "";
    QTest::newRow("offscreen needs no display") << Environment{{"QT_QPA_PLATFORM", "offscreen"}}
                                                << "";
    // When QT_QPA_PLATFORM names a platform, only that platform's variable counts: a Wayland
    // display does not satisfy xcb, and an X display does not satisfy wayland.
    QTest::newRow("xcb asked for without an X display")
        << Environment{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}
        << "voxtane: no X display to open the window on (DISPLAY is not set)";
    QTest::newRow("wayland asked for without a Wayland display")
        << Environment{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}
        << "voxtane: no Wayland display to open the window on (WAYLAND_DISPLAY is not set)";
}

void TestRunParts::missingDisplay()
{

    QFETCH(Environment, environment);
    QFETCH(QString, reason);
    // The lookup gives null for a name the row does not set, as getenv does, and otherwise a
    // pointer into the row's own string.
    const auto found = MissingDisplayReason([&](const char* name) -> const char* {
        const auto it = environment.find(name);
        return it == environment.end() ? nullptr : it->second.c_str();
    });
    // An empty optional becomes an empty QString, so a row with an empty reason expects no reason
    // at all.
    QCOMPARE(found ? QString::fromStdString(*found) : QString(), reason);
}

QTEST_MAIN(TestRunParts)
#include "tst_runparts.moc"
