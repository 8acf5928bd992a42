#include "CollectingLineSink.h"
#include "FrequencyCheck.h"
#include "PoolTestSupport.h"
#include "SeededRandomSource.h"
#include "StringGenerator.h"

#include <QTest>

#include <cctype>

using namespace voxtane;

namespace {

constexpr std::uint64_t Seed = 0x566f7874616e65;  // fixed, so a failure can be replayed

const QByteArray DigitText = "0123456789";
const QByteArray UpperText = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const QByteArray LowerText = "abcdefghijklmnopqrstuvwxyz";

ByteCounts CountBytes(const std::vector<std::string>& lines)
{
    ByteCounts counts{};
    for (const std::string& line : lines) {
        for (char c : line)
            ++counts[static_cast<unsigned char>(c)];
    }
    return counts;
}

double DigitShare(const ByteCounts& counts)
{
    long digits = 0;
    long total = 0;
    for (int code = 0; code < 256; ++code) {
        total += counts[code];
        if (code >= '0' && code <= '9')
            digits += counts[code];
    }
    return double(digits) / total;
}

} // namespace

class GeneratorStatisticsTest : public QObject {
    Q_OBJECT

private slots:
    // "weighted" holds each character as many times as it has drawable slots.
    void lengthModeWeights_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QByteArray>("excludedChars");
        QTest::addColumn<QByteArray>("weighted");
        QTest::addColumn<double>("digitShare");

        QTest::newRow("usual settings: digit 4, letter 1, symbols excluded, 40/92 digits")
            << int(AllOptions) << SymbolBytes
            << DigitText + DigitText + DigitText + DigitText + UpperText + LowerText
            << 40.0 / 92;
        QTest::newRow("all options, nothing excluded: 40/123 digits, symbols weigh 1")
            << int(AllOptions) << QByteArray()
            << DigitText + DigitText + DigitText + DigitText + UpperText + LowerText + SymbolBytes
            << 40.0 / 123;
        QTest::newRow("digits without more digits weigh 1")
            << int(Digits | UpperCase) << QByteArray() << DigitText + UpperText << 10.0 / 36;
        QTest::newRow("more digits without digits weigh 3")
            << int(MoreDigits | LowerCase) << QByteArray()
            << DigitText + DigitText + DigitText + LowerText << 30.0 / 56;
    }

    void lengthModeWeights()
    {
        QFETCH(int, options);
        QFETCH(QByteArray, excludedChars);
        QFETCH(QByteArray, weighted);
        QFETCH(double, digitShare);

        GenerationSettings settings = LengthSettings(options);
        settings.ExcludedChars = excludedChars.toStdString();
        settings.Length = 99;
        settings.Count = 2000;
        SeededRandomSource random(Seed);
        CollectingLineSink sink;

        QCOMPARE(GenerateBatch(settings, sink, random), BatchOutcome::boCompleted);
        QCOMPARE(sink.lines.size(), std::size_t(2000));
        for (const std::string& line : sink.lines)
            QCOMPARE(line.size(), std::size_t(99));
        const ByteCounts counts = CountBytes(sink.lines);
        const QString mismatch = FrequencyMismatch(counts, weighted);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        const double samples = 99.0 * 2000;
        const double shareSigma = std::sqrt(digitShare * (1 - digitShare) / samples);
        QVERIFY2(std::abs(DigitShare(counts) - digitShare) <= 5 * shareSigma,
                 qPrintable(QString("digit share %1").arg(DigitShare(counts))));
    }

    void usualSettingsGiveTenLinesOfEightAlphanumerics()
    {
        GenerationSettings settings = LengthSettings(AllOptions);
        settings.ExcludedChars = SymbolBytes.toStdString();
        settings.Length = 8;
        settings.Count = 10;
        SeededRandomSource random(Seed);
        CollectingLineSink sink;

        QCOMPARE(GenerateBatch(settings, sink, random), BatchOutcome::boCompleted);
        QCOMPARE(sink.lines.size(), std::size_t(10));
        for (const std::string& line : sink.lines) {
            QCOMPARE(line.size(), std::size_t(8));
            for (char c : line)
                QVERIFY2(std::isalnum(static_cast<unsigned char>(c)), line.c_str());
        }
    }

    void patternModeEqualWeights_data()
    {
        QTest::addColumn<char>("placeholder");
        QTest::addColumn<QByteArray>("weighted");

        QTest::newRow("0: ten digits") << '0' << DigitText;
        QTest::newRow("X: upper case") << 'X' << UpperText;
        QTest::newRow("x: lower case") << 'x' << LowerText;
        QTest::newRow("H: 36 digits and upper case, 1/36 each") << 'H' << DigitText + UpperText;
        QTest::newRow("h: 36 digits and lower case, 1/36 each") << 'h' << DigitText + LowerText;
    }

    void patternModeEqualWeights()
    {
        QFETCH(char, placeholder);
        QFETCH(QByteArray, weighted);

        GenerationSettings settings;
        settings.Mode = GenerationMode::gmPattern;
        settings.Pattern = std::string(20, placeholder);
        settings.Length = 1;
        settings.Count = 5000;
        SeededRandomSource random(Seed);
        CollectingLineSink sink;

        QCOMPARE(GenerateBatch(settings, sink, random), BatchOutcome::boCompleted);
        const QString mismatch = FrequencyMismatch(CountBytes(sink.lines), weighted);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
};

QTEST_APPLESS_MAIN(GeneratorStatisticsTest)
#include "tst_GeneratorStatistics.moc"
