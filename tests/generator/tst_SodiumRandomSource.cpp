#include "FrequencyCheck.h"
#include "SodiumRandomSource.h"

#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

using voxtane::RandomSource;
using voxtane::SodiumRandomSource;

namespace {

std::vector<unsigned char> Take(RandomSource& random, std::size_t count)
{
    const std::span<const unsigned char> bytes = random.UnusedBytes().first(count);
    std::vector<unsigned char> taken(bytes.begin(), bytes.end());
    random.Use(count);
    return taken;
}

} // namespace


class SodiumRandomSourceTest : public QObject {
    Q_OBJECT

private slots:
    // 100000 draws span many buffer refills and one Randomize; a modulo bias for 123
    // would make 0..9 come up one and a half times as often as the rest.
    void uniformIsInRangeAndEven_data()
    {
        QTest::addColumn<int>("n");

        QTest::newRow("n 1: always 0") << 1;
        QTest::newRow("n 2") << 2;
        QTest::newRow("n 62: pattern pool") << 62;
        QTest::newRow("n 123: length pool") << 123;
        QTest::newRow("n 256: every byte") << 256;
    }

    void uniformIsInRangeAndEven()
    {
        QFETCH(int, n);

        SodiumRandomSource random;
        ByteCounts counts{};
        for (int i = 0; i < 100000; ++i) {
            if (i == 50000)
                random.Randomize();
            const std::uint32_t value = random.uniform(n);
            QVERIFY2(value < std::uint32_t(n), qPrintable(QString::number(value)));
            ++counts[value];
        }
        QByteArray everyValue;
        for (int value = 0; value < n; ++value)
            everyValue.append(char(value));
        const QString mismatch = FrequencyMismatch(counts, everyValue);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // Each of the 256 byte values is one equally likely outcome of a buffered byte, so
    // the draw is unbiased exactly when every answer comes from the same number of them.
    void everyByteValueGivesEachAnswerEquallyOften()
    {
        for (std::uint32_t n = 1; n <= RandomSource::MaxRange; ++n) {
            std::array<int, RandomSource::MaxRange + 1> answers{};  // [n]: rejected
            for (int byte = 0; byte < 256; ++byte) {
                const std::uint32_t answer = RandomSource::FromByte(
                    static_cast<unsigned char>(byte), n, RandomSource::MaxRange % n);
                QVERIFY2(answer <= n, qPrintable(QString("n %1, byte %2").arg(n).arg(byte)));
                ++answers[answer];
            }
            for (std::uint32_t r = 0; r < n; ++r)
                QVERIFY2(answers[r] == int(256 / n),
                         qPrintable(QString("n %1: %2 bytes give %3").arg(n).arg(answers[r]).arg(r)));
            QVERIFY2(answers[n] == int(256 % n),
                     qPrintable(QString("n %1: %2 bytes rejected").arg(n).arg(answers[n])));
        }
    }

    // Used bytes are wiped in place at once, and what follows them is handed out next.
    void usedBytesAreWipedAndNeverHandedOutAgain()
    {
        SodiumRandomSource random;
        const std::span<const unsigned char> bytes = random.UnusedBytes();
        QVERIFY(bytes.size() >= 100);
        const std::vector<unsigned char> rest(bytes.begin() + 40, bytes.begin() + 100);
        QVERIFY(std::any_of(bytes.begin(), bytes.begin() + 40, [](unsigned char b) { return b != 0; }));

        random.Use(40);
        QVERIFY(std::all_of(bytes.begin(), bytes.begin() + 40, [](unsigned char b) { return b == 0; }));
        QCOMPARE(Take(random, 60), rest);
    }

    void randomizeDropsTheBufferedBytes()
    {
        SodiumRandomSource random;
        Take(random, 10);
        const std::span<const unsigned char> bytes = random.UnusedBytes();
        const std::vector<unsigned char> buffered(bytes.begin(), bytes.begin() + 64);
        random.Randomize();
        QVERIFY(Take(random, 64) != buffered);
    }

    // A forked child shares its parent's buffer and CSPRNG state; its bytes must still be
    // its own, both those that were buffered and those made after the buffer ran out.
    void forkedChildDoesNotRepeatItsParent()
    {
        SodiumRandomSource random;
        Take(random, 100);

        int pipeEnds[2];
        QCOMPARE(pipe(pipeEnds), 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            close(pipeEnds[0]);
            std::vector<unsigned char> taken = Take(random, 64);
            const std::size_t rest = SodiumRandomSource::BlockSize - 164;
            Take(random, rest);  // the rest of the buffer, then a fresh fill
            const std::vector<unsigned char> fresh = Take(random, 64);
            taken.insert(taken.end(), fresh.begin(), fresh.end());
            const bool written = write(pipeEnds[1], taken.data(), taken.size()) == ssize_t(taken.size());
            _exit(written ? 0 : 1);
        }
        close(pipeEnds[1]);
        std::vector<unsigned char> parent = Take(random, 64);
        Take(random, SodiumRandomSource::BlockSize - 164);
        const std::vector<unsigned char> parentFresh = Take(random, 64);

        std::vector<unsigned char> childBytes(128);
        std::size_t got = 0;
        while (got < childBytes.size()) {
            const ssize_t n = read(pipeEnds[0], childBytes.data() + got, childBytes.size() - got);
            if (n <= 0)
                break;
            got += std::size_t(n);
        }
        close(pipeEnds[0]);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the child did not finish its draws");
        QCOMPARE(got, childBytes.size());
        QVERIFY(!std::equal(parent.begin(), parent.end(), childBytes.begin()));
        QVERIFY(!std::equal(parentFresh.begin(), parentFresh.end(), childBytes.begin() + 64));
    }

    void uniformRefusesRangesBeyondAByte_data()
    {
        QTest::addColumn<int>("n");

        QTest::newRow("n 0") << 0;
        QTest::newRow("n 257") << 257;
    }

    void uniformRefusesRangesBeyondAByte()
    {
        QFETCH(int, n);

        SodiumRandomSource random;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, random.uniform(n));
    }
};

QTEST_APPLESS_MAIN(SodiumRandomSourceTest)
#include "tst_SodiumRandomSource.moc"
