#include "DisplayCheck.h"
#include "DisplayLineScroll.h"
#include "OutputListBuffer.h"
#include "RunSettings.h"
#include "SensitiveClipboard.h"

#include <QMimeData>
#include <QtTest>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

using namespace voxtane;

Q_DECLARE_METATYPE(std::vector<int>)
using Environment = std::map<std::string, std::string>;
Q_DECLARE_METATYPE(Environment)

// The run command's parts that need no window: settings from control values, the list
// and clipboard texts, the display-line walk, and the start-up's display check.
class TestRunParts : public QObject {
    Q_OBJECT

private slots:
    void truncateToInt32_data();
    void truncateToInt32();
    void settingsFromControls();

    void listAndClipboardText_data();
    void listAndClipboardText();
    void clipboardDataIsMarkedSensitive();

    void moveUpDisplayLines_data();
    void moveUpDisplayLines();

    void missingDisplay_data();
    void missingDisplay();
};

void TestRunParts::truncateToInt32_data()
{
    using Limits = std::numeric_limits<std::int32_t>;
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("result");
    QTest::newRow("a fraction is cut off") << 8.9 << 8;
    QTest::newRow("toward zero for negatives") << -1.9 << -1;
    QTest::newRow("just below zero gives 0") << -0.5 << 0;
    QTest::newRow("the largest 32-bit value stays") << 2147483647.0 << Limits::max();
    QTest::newRow("above the range clamps to the largest") << 1e30 << Limits::max();
    QTest::newRow("below the range clamps to the smallest") << -1e30 << Limits::min();
    QTest::newRow("infinity clamps") << std::numeric_limits<double>::infinity() << Limits::max();
    QTest::newRow("NaN gives 0, a run that does nothing")
        << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestRunParts::truncateToInt32()
{
    QFETCH(double, value);
    QFETCH(int, result);
    QCOMPARE(TruncateToInt32(value), result);
}

void TestRunParts::settingsFromControls()
{
    RunControls controls;
    controls.lengthMode = false;
    controls.digits = true;
    controls.upperCase = false;
    controls.lowerCase = true;
    controls.symbols = false;
    controls.moreDigits = true;
    controls.excludedChars = QStringLiteral("0O鍵");
    controls.length = 12.7L;
    controls.count = 3;
    controls.pattern = QStringLiteral("ｱXX");

    const GenerationSettings settings = SettingsFromControls(controls);
    QCOMPARE(settings.Mode, GenerationMode::gmPattern);
    QCOMPARE(settings.UseDigits, true);
    QCOMPARE(settings.UseUpperCase, false);
    QCOMPARE(settings.UseLowerCase, true);
    QCOMPARE(settings.UseSymbols, false);
    QCOMPARE(settings.MoreDigits, true);
    QCOMPARE(settings.ExcludedChars, std::string("0O\x8C\xAE"));
    QCOMPARE(settings.Length, 12);
    QCOMPARE(settings.Count, 3);
    QCOMPARE(settings.Pattern, std::string("\xB1XX"));

    controls.lengthMode = true;
    QCOMPARE(SettingsFromControls(controls).Mode, GenerationMode::gmLength);
}

void TestRunParts::listAndClipboardText_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("no line gives no text") << QList<QByteArray>{} << "" << "";
    QTest::newRow("every line ends in a break, the last one included")
        << QList<QByteArray>{"ab1", "Zz9"} << "ab1\nZz9\n" << "ab1\r\nZz9\r\n";
    QTest::newRow("code page 932 lines are read as such")
        << QList<QByteArray>{"\x8C\xAE-1", "\xB1"} << "鍵-1\nｱ\n" << "鍵-1\r\nｱ\r\n";
    QTest::newRow("a lead byte left at the end of a line does not swallow the break")
        << QList<QByteArray>{"a\x8C", "b"} << "a\uFFFD\nb\n" << "a\uFFFD\r\nb\r\n";
}

void TestRunParts::listAndClipboardText()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QString, list);
    QFETCH(QString, clipboard);
    OutputListBuffer buffer;
    for (const QByteArray& line : lines)
        buffer.TakeLine(std::string_view(line.constData(), line.size()));
    QCOMPARE(buffer.ListText(), list);
    QCOMPARE(ClipboardText(buffer.ListText()), clipboard);
}

void TestRunParts::clipboardDataIsMarkedSensitive()
{
    const std::unique_ptr<QMimeData> data(SensitiveMimeData(QStringLiteral("k3Y\r\n")));
    QCOMPARE(data->text(), QStringLiteral("k3Y\r\n"));
    QCOMPARE(data->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
    const QByteArray dwordZero(4, '\0');
    QCOMPARE(data->data(QStringLiteral("CanIncludeInClipboardHistory")), dwordZero);
    QCOMPARE(data->data(QStringLiteral("CanUploadToCloudClipboard")), dwordZero);
    QVERIFY(data->hasFormat(QStringLiteral("ExcludeClipboardContentFromMonitorProcessing")));
}

void TestRunParts::moveUpDisplayLines_data()
{
    QTest::addColumn<std::vector<int>>("lineCounts");  // display lines of each block
    QTest::addColumn<int>("fromBlock");
    QTest::addColumn<int>("fromLine");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("line");
    QTest::newRow("within the top block") << std::vector<int>{1, 3} << 1 << 2 << 2 << 1 << 0;
    QTest::newRow("one-line blocks move a block a line")
        << std::vector<int>(10, 1) << 9 << 0 << 4 << 5 << 0;
    QTest::newRow("wrapped blocks count each display line")
        << std::vector<int>{2, 2, 2, 2} << 3 << 1 << 4 << 1 << 1;
    QTest::newRow("landing on a block's first line") << std::vector<int>{3, 2, 1} << 2 << 0 << 2
                                                     << 1 << 0;
    QTest::newRow("landing on the last line of a wrapped block")
        << std::vector<int>{3, 2, 1} << 2 << 0 << 3 << 0 << 2;
    QTest::newRow("hidden blocks count nothing") << std::vector<int>{2, 0, 0, 1} << 3 << 0 << 1
                                                 << 0 << 1;
    QTest::newRow("past the first line stops there")
        << std::vector<int>{2, 2} << 1 << 1 << 1000 << 0 << 0;
    QTest::newRow("no move") << std::vector<int>{2, 2} << 1 << 1 << 0 << 1 << 1;
}

void TestRunParts::moveUpDisplayLines()
{
    QFETCH(std::vector<int>, lineCounts);
    QFETCH(int, fromBlock);
    QFETCH(int, fromLine);
    QFETCH(int, lines);
    QFETCH(int, block);
    QFETCH(int, line);
    std::vector<int> asked;
    const DisplayLine target =
        MoveUpDisplayLines({fromBlock, fromLine}, lines, [&](int b) {
            asked.push_back(b);
            return lineCounts.at(b);
        });
    QCOMPARE(target, (DisplayLine{block, line}));
    // Only blocks between the target and the start are laid out, each once.
    for (std::size_t i = 0; i < asked.size(); ++i)
        QCOMPARE(asked[i], fromBlock - 1 - static_cast<int>(i));
    QVERIFY(asked.empty() || asked.back() >= block);
}

void TestRunParts::missingDisplay_data()
{

    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("reason");  // empty: the window can be opened
    QTest::newRow("no display at all") << Environment{}
        << "voxtane: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
           "set); start it from a desktop session";
    QTest::newRow("an empty DISPLAY is no display") << Environment{{"DISPLAY", ""}}
        << "voxtane: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
           "set); start it from a desktop session";
    QTest::newRow("an X display") << Environment{{"DISPLAY", ":0"}} << "";
    QTest::newRow("a Wayland display") << Environment{{"WAYLAND_DISPLAY", "wayland-0"}} << "";
    QTest::newRow("offscreen needs no display") << Environment{{"QT_QPA_PLATFORM", "offscreen"}}
                                                << "";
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
    const auto found = MissingDisplayReason([&](const char* name) -> const char* {
        const auto it = environment.find(name);
        return it == environment.end() ? nullptr : it->second.c_str();
    });
    QCOMPARE(found ? QString::fromStdString(*found) : QString(), reason);
}

QTEST_MAIN(TestRunParts)
#include "tst_runparts.moc"
