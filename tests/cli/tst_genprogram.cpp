#include "CharPoolBuilders.h"
#include "GenProgram.h"
#include "StringGenerator.h"
#include "TestRandomSources.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace voxtane;

namespace {

// Fails the test if the run draws at all: texts that are no batch must not touch the source.
class NoDrawsSource final : public RandomSource {
public:
    std::span<const unsigned char> UnusedBytes() override { throw std::logic_error("drew a character"); }
    void Use(std::size_t) override {}
    void Randomize() override {}
};

// Serves the bytes 0, 1, 2, ... as CountingRandomSource does and asks for a stop with
// SIGTERM once `stopAt` bytes are used, as the signal handler would.
class StopAfterBytesSource final : public PositionedByteSource {
public:
    explicit StopAfterBytesSource(std::uint64_t stopAt) : stopAt_(stopAt) {}

    void Use(std::size_t count) override
    {
        PositionedByteSource::Use(count);
        if (UsedBytes() >= stopAt_)
            stop = SIGTERM;
    }
    void Randomize() override {}

    volatile std::sig_atomic_t stop = 0;

private:
    unsigned char ByteAt(std::uint64_t position) const override
    {
        return static_cast<unsigned char>(position);
    }

    std::uint64_t stopAt_;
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

ProgramRun RunInProcess(const QList<QByteArray>& arguments, RandomSource& random,
                        const volatile std::sig_atomic_t* stop = nullptr)
{
    std::vector<std::string> list;
    for (const QByteArray& argument : arguments)
        list.push_back(argument.toStdString());
    QTemporaryFile out, err;
    if (!out.open() || !err.open())
        throw std::runtime_error("no temporary file");
    ProgramRun run;
    run.status = RunGenProgram(list, random, out.handle(), err.handle(), stop);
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

// voxtane-gen writing into a pipe that the test reads at its own pace, started with the
// stop signals at their defaults, as from a terminal, whatever the test runner ignores.
struct GenOnPipe {
    pid_t pid = -1;
    int out = -1;

    explicit GenOnPipe(std::vector<std::string> arguments)
    {
        int ends[2];
        if (::pipe(ends) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        posix_spawn_file_actions_addclose(&actions, ends[1]);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&defaults, signal);
        sigset_t noneBlocked;
        sigemptyset(&noneBlocked);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &noneBlocked);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        std::string path = VOXTANE_GEN_PATH;
        std::vector<char*> argv{path.data()};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), environ) != 0)
            pid = -1;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        out = ends[0];
    }
    ~GenOnPipe()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            Wait();
        }
        ::close(out);
    }

    // Up to `size` bytes, fewer only at the end of the output.
    QByteArray Read(qsizetype size)
    {
        QByteArray bytes;
        char chunk[65536];
        ssize_t got = 0;
        while (bytes.size() < size
               && (got = ::read(out, chunk, static_cast<std::size_t>(std::min<qsizetype>(size - bytes.size(), sizeof chunk)))) > 0)
            bytes.append(chunk, got);
        return bytes;
    }

    // Until the pipe stops filling: the program waits on it (or, on a busy machine, has
    // merely not run for a while).
    void WaitWhileFilling()
    {
        int before = -1;
        int now = 0;
        while (::ioctl(out, FIONREAD, &now) == 0 && now != before) {
            before = now;
            QTest::qSleep(50);
        }
    }

    // Whether the program has a handler for the signal, as Linux shows in /proc.
    bool Catches(int signal) const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("SigCgt:"))
                return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1) & 1) != 0;
        }
        return false;
    }

    // The status, or nothing when the program is still running after `milliseconds`.
    std::optional<int> WaitAtMost(int milliseconds)
    {
        QElapsedTimer waited;
        waited.start();
        int status = 0;
        while (::waitpid(pid, &status, WNOHANG) != pid) {
            if (waited.hasExpired(milliseconds))
                return std::nullopt;
            QTest::qSleep(20);
        }
        pid = -1;
        return status;
    }

    int Wait()
    {
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }
};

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
        QTest::newRow("no look-alikes") << QList<QByteArray>{"--no-lookalike", "-n", "300"}
                                        << "(?:(?![B8G6I1l0OQDS5Z2])[0-9A-Za-z]){8}" << 300 << QByteArray("\n");
        QTest::newRow("no look-alikes, symbols drawn but the vertical line")
            << QList<QByteArray>{"--no-lookalike", "-x", "", "--no-digits", "--no-more-digits", "--no-upper",
                                 "--no-lower", "-n", "300"}
            << "(?:(?!\\|)" + symbol + "){8}" << 300 << QByteArray("\n");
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

    // The examples a user tries first, on the real program and its own source.
    void eachClassOnTheRealSource_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("line");

        QTest::newRow("the usual classes: a digit, an upper-case and a lower-case letter")
            << R"("$0" -l 12 --each-class -n 1000)" << "(?=.*[0-9])(?=.*[A-Z])(?=.*[a-z])[0-9A-Za-z]{12}";
        QTest::newRow("nothing excluded: a symbol as well")
            << R"("$0" -l 12 -x '' --each-class -n 1000)"
            << "(?=.*[0-9])(?=.*[A-Z])(?=.*[a-z])(?=.*[^0-9A-Za-z])[!-~]{12}";
        QTest::newRow("as many characters as classes")
            << R"("$0" -l 4 -x '' --each-class -n 1000)"
            << "(?=.*[0-9])(?=.*[A-Z])(?=.*[a-z])(?=.*[^0-9A-Za-z])[!-~]{4}";
    }

    void eachClassOnTheRealSource()
    {
        QFETCH(QString, script);
        QFETCH(QString, line);

        const ProgramRun run = RunThroughShell(script);
        QCOMPARE(run.status, GenExitDone);
        QCOMPARE(run.err, QByteArray());
        const QList<QByteArray> lines = run.out.chopped(1).split('\n');
        QCOMPARE(lines.size(), 1000);
        const QRegularExpression whole(QRegularExpression::anchoredPattern(line));
        for (const QByteArray& text : lines)
            QVERIFY2(whole.match(QString::fromUtf8(text)).hasMatch(), text.constData());
    }

    // Slot 36 holds "a" and slot 0 "0": one line "a0", then "00" for ever, which misses the
    // lower-case letters until the line has had all its draws.
    void eachClassRuleUnmet()
    {
        GiveUpAfterSource random(1, 36, 0);
        const ProgramRun run = RunInProcess({"-l", "2", "-n", "5", "--each-class", "--no-upper", "--no-symbols", "-x", ""}, random);
        QCOMPARE(run.status, GenExitGaveUp);
        QCOMPARE(run.out, QByteArray("a0\n"));
        QCOMPARE(run.err, QByteArray("voxtane-gen: --each-class could not be met: 100001 strings in a row each "
                                     "missed a class\n"));
    }

    void eachClassTooShort()
    {
        const ProgramRun run = RunThroughShell(R"("$0" -l 3 -x '' --each-class)");
        QCOMPARE(run.status, GenExitUsage);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray("voxtane-gen: --each-class needs a length of at least 4, one character for "
                                     "each class in use; the length is 3\n"
                                     "Try 'voxtane-gen --help' for more information.\n"));
    }

    void usageError_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QByteArray>("message");

        QTest::newRow("a number out of range") << QList<QByteArray>{"-l", "0", "-n", "5"}
            << QByteArray("invalid length '0': give a whole number from 1 to 1000000");
        QTest::newRow("a yen sign, which would come out as a backslash") << QList<QByteArray>{"-p", "¥-‾-¢", "-n", "1"}
            << QByteArray("the pattern: '¥' (U+00A5) is not a code page 932 character; "
                          "Japanese fonts show 0x5C, the backslash '\\', as ¥");
        QTest::newRow("a terminal escape sequence is not sent to the terminal")
            << QList<QByteArray>{"\x1B]0;pwned\a"} << QByteArray("unexpected argument $'\\033'']0;pwned'$'\\a'");
    }

    void usageError()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QByteArray, message);

        NoDrawsSource random;
        const ProgramRun run = RunInProcess(arguments, random);
        QCOMPARE(run.status, GenExitUsage);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, "voxtane-gen: " + message + "\nTry 'voxtane-gen --help' for more information.\n");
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
        QTest::newRow("each class: one digit and one upper-case letter, 520 strings alike")
            << QList<QByteArray>{"--strength", "--each-class", "-l2", "-x", "", "--no-lower", "--no-symbols",
                                 "--no-more-digits"}
            << QByteArray("Shannon entropy: 9.022 bits per string, 4.511 bits per character\n"
                          "Min-entropy: 9.022 bits per string, 4.511 bits per character\n");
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
                                   "--no-symbols", "--no-more-digits", "--exclude", "--crlf", "--strength", "--version",
                                   "--each-class", "--no-lookalike", "B 8 G 6 I 1 l | 0 O Q D S 5 Z 2"})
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

    // A non-blocking output that a slow reader keeps full: the program waits for room
    // each time rather than failing with EAGAIN.
    void nonBlockingOutputWaitsForASlowReader()
    {
        int pipeEnds[2];
        QVERIFY(::pipe(pipeEnds) == 0);
        QVERIFY(::fcntl(pipeEnds[1], F_SETFL, ::fcntl(pipeEnds[1], F_GETFL) | O_NONBLOCK) == 0);
        QByteArray received;
        std::thread reader([&] {
            using namespace std::chrono_literals;
            std::this_thread::sleep_for(500ms);
            char chunk[4096];
            ssize_t got = 0;
            while ((got = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0) {
                received.append(chunk, got);
                std::this_thread::sleep_for(1ms);
            }
        });
        QTemporaryFile err;
        QVERIFY(err.open());
        CountingRandomSource random;
        const int status = RunGenProgram({"-n", "100000"}, random, pipeEnds[1], err.handle());
        ::close(pipeEnds[1]);
        reader.join();
        ::close(pipeEnds[0]);

        QCOMPARE(status, GenExitDone);
        QCOMPARE(ReadBack(err), QByteArray());
        QCOMPARE(received.size(), 100000 * 9);
        QCOMPARE(received.count('\n'), 100000);
    }

    // A stop asked for while lines are drawn: the output holds whole lines only, fewer than
    // asked for, and a stop that comes well into the run leaves the lines delivered
    // before it written.
    void stopEndsAfterTheLastWholeLine_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<int>("stopAt");  // the random bytes used when the stop is asked for
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("leastLines");

        // With every class on and nothing excluded, every candidate is a character.
        QTest::newRow("within the first lines") << QList<QByteArray>{"-l", "12", "-x", "", "-n", "9999"} << 5000
                                                << 12 << 9999 << 0;
        QTest::newRow("well past the first block") << QList<QByteArray>{"-l", "100", "-x", "", "-n", "9999"}
                                                   << 300000 << 100 << 9999 << 1;
        QTest::newRow("lines longer than a block") << QList<QByteArray>{"-l", "100000", "-x", "", "-n", "5"}
                                                   << 250000 << 100000 << 5 << 1;
    }

    void stopEndsAfterTheLastWholeLine()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(int, stopAt);
        QFETCH(int, length);
        QFETCH(int, count);
        QFETCH(int, leastLines);

        StopAfterBytesSource random(stopAt);
        const ProgramRun run = RunInProcess(arguments, random, &random.stop);
        QCOMPARE(run.status, 128 + SIGTERM);
        QCOMPARE(run.err, QByteArray());
        const qsizetype lines = run.out.count('\n');
        QCOMPARE(run.out.size(), lines * (length + 1));
        QVERIFY(run.out.isEmpty() || run.out.endsWith('\n'));
        QVERIFY2(lines >= leastLines && lines < count, QByteArray::number(lines).constData());
    }

    // The real program stopped by a signal: it ends its output on a whole line, then dies
    // of the signal. It is stopped either soon after it starts to write, or while a write
    // waits on a full pipe with part of its block already in; on a busy machine the one
    // may be the other, which must end whole all the same.
    void signalEndsOnAWholeLine_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("writeHalfDone");

        const std::pair<const char*, int> caught[] = {{"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
        for (const auto& [name, signal] : caught) {
            QTest::addRow("%s soon after it starts", name) << signal << false;
            QTest::addRow("%s while its write waits half done", name) << signal << true;
        }
    }

    void signalEndsOnAWholeLine()
    {
        QFETCH(int, signal);
        QFETCH(bool, writeHalfDone);

        GenOnPipe gen({"-n", "4294967295", "-l", "12"});
        QVERIFY(gen.pid > 0);
        // Once it has written, its handlers are in place.
        pollfd readable{gen.out, POLLIN, 0};
        QVERIFY(::poll(&readable, 1, 60000) == 1);
        QByteArray out;
        if (writeHalfDone) {
            // Its first block fills the pipe and the next write waits. Reading part of
            // the pipe lets that write put a few pages of its block in, and wait again.
            gen.WaitWhileFilling();
            out = gen.Read(10000);
            gen.WaitWhileFilling();
        }
        QVERIFY(::kill(gen.pid, signal) == 0);
        out += gen.Read(std::numeric_limits<qsizetype>::max());
        const int status = gen.Wait();

        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == signal, QByteArray::number(status).constData());
        QVERIFY(out.endsWith('\n'));
        const QList<QByteArray> lines = out.chopped(1).split('\n');
        QVERIFY(std::all_of(lines.begin(), lines.end(), [](const QByteArray& line) { return line.size() == 12; }));
    }

    // A reader that never takes the last block would keep the program waiting for ever: a
    // second signal of the same kind ends it at once.
    void secondSignalEndsAtOnce()
    {
        GenOnPipe gen({"-n", "4294967295"});
        QVERIFY(gen.pid > 0);
        pollfd readable{gen.out, POLLIN, 0};
        QVERIFY(::poll(&readable, 1, 60000) == 1);
        gen.WaitWhileFilling();
        QVERIFY(::kill(gen.pid, SIGTERM) == 0);
        // Once the first has been taken, the program no longer catches the signal; a
        // second one sent before that would merge with the first.
        QTRY_VERIFY_WITH_TIMEOUT(!gen.Catches(SIGTERM), 60000);
        QVERIFY(::kill(gen.pid, SIGTERM) == 0);
        const std::optional<int> status = gen.WaitAtMost(60000);
        QVERIFY(status.has_value());
        QVERIFY(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM);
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
