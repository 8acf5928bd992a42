#include "FrequencyCheck.h"
#include "SodiumRandomSource.h"

#include <QTest>

#include <array>
#include <cstdint>
#include <stdexcept>

using voxtane::SodiumRandomSource;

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
        for (std::uint32_t n = 1; n <= SodiumRandomSource::MaxRange; ++n) {
            std::array<int, SodiumRandomSource::MaxRange + 1> answers{};  // [n]: rejected
            for (int byte = 0; byte < 256; ++byte) {
                const std::uint32_t answer = SodiumRandomSource::FromByte(
                    static_cast<unsigned char>(byte), n, SodiumRandomSource::MaxRange % n);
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
