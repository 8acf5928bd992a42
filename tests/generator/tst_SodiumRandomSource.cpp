#include "FrequencyCheck.h"
#include "SodiumRandomSource.h"

#include <QTest>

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
