#include "CharPoolBuilders.h"
#include "GenProgram.h"
#include "StringGenerator.h"
#include "TestRandomSources.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

#include <set>
#include <stdexcept>

using namespace voxtane;

namespace {

// Fails the test if the run draws at all: texts that are no batch must not touch the source.
class NoDrawsSource final : public RandomSource {
public:
    std::span<const unsigned char> UnusedBytes() override { throw std::logic_error("drew a character"); }
    void Use(std::size_t) override {}
    void Randomize() override {}
};

struct ProgramRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

QByteArray ReadBack(QTemporaryFile& file)
{
    QFile reader(file.fileName());
    return reader.open(QIODevice::ReadOnly) ? reader.readAll() : QByteArray("<unreadable>");
}

ProgramRun RunInProcess(const QList<QByteArray>& arguments, RandomSource& random)
{
    std::vector<std::string> list;
    for (const QByteArray& argument : arguments)
        list.push_back(argument.toStdString());
    QTemporaryFile out, err;
    if (!out.open() || !err.open())
        throw std::runtime_error("no temporary file");
    ProgramRun run;
    run.status = RunGenProgram(list, random, out.handle(), err.handle());
    run.out = ReadBack(out);
    run.err = ReadBack(err);
    return run;
}

// The real program, through a shell where the test needs a pipe or a device.
ProgramRun RunThroughShell(const QString& script)
{
    QProcess process;
    process.start("bash", {"-c", script, VOXTANE_GEN_PATH});
    ProgramRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

const QByteArray GiveUpMessage = "voxtane-gen: " + QByteArray::fromStdString(std::string(GiveUpWarning)) + "\n";

} // namespace

class GenProgramTest : public QObject {
    Q_OBJECT

private slots:
    void linesFollowTheSettings_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QString>("line");  // every line matches it whole
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("lineEnd");

        const QString symbol = "[" + QRegularExpression::escape(QString::fromLatin1(SymbolTable.data(), SymbolTable.size())) + "]";
        QTest::newRow("defaults: ten lines of eight letters and digits")
            << QList<QByteArray>{} << "[0-9A-Za-z]{8}" << 10 << QByteArray("\n");
        QTest::newRow("the window's largest batch")
            << QList<QByteArray>{"-l", "99", "-n", "9999"} << "[0-9A-Za-z]{99}" << 9999 << QByteArray("\n");
        QTest::newRow("letters only") << QList<QByteArray>{"--no-digits", "--no-more-digits", "-n", "200"}
                                      << "[A-Za-z]{8}" << 200 << QByteArray("\n");
        QTest::newRow("the further digit copies alone")
            << QList<QByteArray>{"--no-digits", "--no-upper", "--no-lower"} << "[0-9]{8}" << 10 << QByteArray("\n");
        QTest::newRow("symbols once nothing is excluded")
            << QList<QByteArray>{"--no-digits", "--no-more-digits", "--no-upper", "--no-lower", "-x", "", "-n", "300"}
            << symbol + "{8}" << 300 << QByteArray("\n");
        QTest::newRow("exclusions are never drawn")
            << QList<QByteArray>{"-x", "aeiouAEIOU0123456789", "--no-symbols", "-n", "500"}
            << "(?:(?![aeiouAEIOU0-9])[0-9A-Za-z]){8}" << 500 << QByteArray("\n");
        QTest::newRow("CR LF line ends") << QList<QByteArray>{"--crlf", "-n", "4"} << "[0-9A-Za-z]{8}" << 4
                                         << QByteArray("\r\n");
        QTest::newRow("pattern with two-byte literals, one ending in the code of h")
            << QList<QByteArray>{"-p", "ドX漢字0-h"} << "ド[A-Z]漢字[0-9]-[0-9a-z]" << 10 << QByteArray("\n");
        QTest::newRow("excluded literals are still copied")
            << QList<QByteArray>{"-p", "XX-xx-00-HH-hh"} << "[A-Z]{2}-[a-z]{2}-[0-9]{2}-[0-9A-Z]{2}-[0-9a-z]{2}" << 10
            << QByteArray("\n");
        QTest::newRow("half-width katakana and the yen sign come back as they went in")
            << QList<QByteArray>{"-p", "ｱ\\0"} << "ｱ\\\\[0-9]" << 10 << QByteArray("\n");
        QTest::newRow("an empty pattern gives empty lines")
            << QList<QByteArray>{"-p", "", "-n", "3"} << "" << 3 << QByteArray("\n");
    }

    void linesFollowTheSettings()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QString, line);
        QFETCH(int, count);
        QFETCH(QByteArray, lineEnd);

        CountingRandomSource random;
        const ProgramRun run = RunInProcess(arguments, random);
        QCOMPARE(run.status, GenExitDone);
        QCOMPARE(run.err, QByteArray());
        QVERIFY(run.out.endsWith(lineEnd) || count == 0);
        QList<QByteArray> lines = run.out.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());  // after the last line end
        QCOMPARE(lines.size(), count);
        const QRegularExpression whole(QRegularExpression::anchoredPattern(line));
        for (QByteArray text : lines) {
            QVERIFY2(text.endsWith(lineEnd.chopped(1)), text.constData());
            text.chop(lineEnd.size() - 1);
            QVERIFY2(whole.match(QString::fromUtf8(text)).hasMatch(), text.constData());
        }
    }

    // The program's own source draws: lines differ, and a long run has no repeats.
    void realSourceDraws()
    {
        const ProgramRun run = RunThroughShell(R"("$0" -l 20 -n 2000)");
        QCOMPARE(run.status, GenExitDone);
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2000);
        QCOMPARE(std::set<QByteArray>(lines.begin(), lines.end()).size(), std::size_t(2000));
    }

    // A give-up leaves the lines already made on the output, then warns.
    void giveUpKeepsEarlierLines_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<int>("goodDraws");
        QTest::addColumn<QByteArray>("out");

        // Slot 0 holds "0"; slot 122 is blank once the further digit copies are off.
        QTest::newRow("on the fourth line") << QList<QByteArray>{"-l", "1", "-n", "5", "--no-more-digits"} << 3
                                            << QByteArray("0\n0\n0\n");
        QTest::newRow("with nothing acceptable, on the first")
            << QList<QByteArray>{"--no-digits", "--no-upper", "--no-lower", "--no-more-digits"} << 0 << QByteArray();
    }

    void giveUpKeepsEarlierLines()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(int, goodDraws);

        GiveUpAfterSource random(goodDraws, 0, 122);
        const ProgramRun run = RunInProcess(arguments, random);
        QCOMPARE(run.status, GenExitGaveUp);
        QTEST(run.out, "out");
        QCOMPARE(run.err, GiveUpMessage);
    }

    void usageError()
    {
        NoDrawsSource random;
        const ProgramRun run = RunInProcess({"-l", "0", "-n", "5"}, random);
        QCOMPARE(run.status, GenExitUsage);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray("voxtane-gen: invalid length '0': give a whole number from 1 to 1000000\n"
                                     "Try 'voxtane-gen --help' for more information.\n"));
    }

    void texts_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QByteArray>("out");

        QTest::newRow("default strength") << QList<QByteArray>{"--strength"}
            << QByteArray("Shannon entropy: 45.232 bits per string, 5.654 bits per character\n"
                          "Min-entropy: 36.188 bits per string, 4.524 bits per character\n");
        QTest::newRow("default pattern") << QList<QByteArray>{"--strength", "-p", "XX-xx-00-HH-hh"}
            << QByteArray("Shannon entropy: 46.125 bits per string, from 10 placeholders\n"
                          "Min-entropy: 46.125 bits per string, from 10 placeholders\n");
        QTest::newRow("digits alone, 3 of them") << QList<QByteArray>{"--strength", "-l3", "--no-upper", "--no-lower"}
            << QByteArray("Shannon entropy: 9.966 bits per string, 3.322 bits per character\n"
                          "Min-entropy: 9.966 bits per string, 3.322 bits per character\n");
        QTest::newRow("nothing acceptable")
            << QList<QByteArray>{"--strength", "--no-digits", "--no-upper", "--no-lower", "--no-more-digits"}
            << QByteArray("Shannon entropy: 0 bits per string\nMin-entropy: 0 bits per string\n"
                          "Nothing acceptable: some position has no character left to draw, so no string can be made.\n");
        QTest::newRow("pattern without placeholders") << QList<QByteArray>{"--strength", "-p", "ab-"}
            << QByteArray("Shannon entropy: 0.000 bits per string, from 0 placeholders\n"
                          "Min-entropy: 0.000 bits per string, from 0 placeholders\n");
        QTest::newRow("version") << QList<QByteArray>{"--version"} << QByteArray("voxtane-gen " VOXTANE_VERSION "\n");
    }

    void texts()
    {
        QFETCH(QList<QByteArray>, arguments);

        NoDrawsSource random;
        const ProgramRun run = RunInProcess(arguments, random);
        QCOMPARE(run.status, GenExitDone);
        QTEST(run.out, "out");
        QCOMPARE(run.err, QByteArray());
    }

    void helpNamesEveryOption()
    {
        NoDrawsSource random;
        const ProgramRun run = RunInProcess({"--help"}, random);
        QCOMPARE(run.status, GenExitDone);
        for (const char* option : {"--length", "--count", "--pattern", "--no-digits", "--no-upper", "--no-lower",
                                   "--no-symbols", "--no-more-digits", "--exclude", "--crlf", "--strength", "--version"})
            QVERIFY2(run.out.contains(option), option);
    }

    // The reader stops after one line of the largest count: the program ends at once,
    // quietly and with status 0, rather than dying of SIGPIPE or running on.
    void closedPipeEndsQuietly()
    {
        const ProgramRun run = RunThroughShell(R"(set -o pipefail; "$0" -n 4294967295 | head -1)");
        QCOMPARE(run.status, GenExitDone);
        QCOMPARE(run.out.count('\n'), 1);
        QCOMPARE(run.err, QByteArray());
    }

    void writeFailures_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");

        QTest::newRow("full device on the output") << R"("$0" -n 100000 > /dev/full)" << GenExitOutputFailed
                                                   << QByteArray("voxtane-gen: write error: No space left on device\n");
        QTest::newRow("a message that cannot be written keeps its status")
            << R"("$0" -l 0 2> /dev/full)" << GenExitUsage << QByteArray();
    }

    void writeFailures()
    {
        QFETCH(QString, script);
        const ProgramRun run = RunThroughShell(script);
        QTEST(run.status, "status");
        QTEST(run.err, "err");
    }
};

QTEST_GUILESS_MAIN(GenProgramTest)
#include "tst_genprogram.moc"
