#include "CollectingLineSink.h"
#include "EachClassBatch.h"
#include "EachClassRule.h"
#include "EachClassTestSupport.h"
#include "ScriptedRandomSource.h"
#include "SeededRandomSource.h"
#include "StringGenerator.h"

#include <QTest>

#include <cmath>
#include <map>

using namespace voxtane;

namespace {

constexpr std::uint64_t Seed = 0x656163682d636c;  // fixed, so a failure can be replayed

GenerationSettings Run(int options, const QByteArray& excluded, int length, int count)
{
    GenerationSettings settings = LengthSettings(options);
    settings.ExcludedChars = excluded.toStdString();
    settings.Length = length;
    settings.Count = count;
    return settings;
}

QList<quint32> Repeated(const QList<quint32>& draws, int times)
{
    QList<quint32> all;
    for (int i = 0; i < times; ++i)
        all += draws;
    return all;
}

// The χ² value above which a sample of the given degrees of freedom is rejected with a
// chance near 3e-5 (Wilson and Hilferty's cube-root approximation, z = 4).
double ChiSquareLimit(int freedom)
{
    const double spread = 2.0 / (9 * freedom);
    return freedom * std::pow(1 - spread + 4 * std::sqrt(spread), 3);
}

} // namespace

Q_DECLARE_METATYPE(voxtane::GenerationSettings)
Q_DECLARE_METATYPE(voxtane::BatchOutcome)

class EachClassBatchTest : public QObject {
    Q_OBJECT

private slots:
    void classesInUse_data()
    {
        QTest::addColumn<GenerationSettings>("settings");
        QTest::addColumn<int>("classes");

        const QByteArray symbols = SymbolBytes;
        QTest::newRow("the usual settings: symbols excluded") << Run(AllOptions, symbols, 8, 1) << 3;
        QTest::newRow("nothing excluded") << Run(AllOptions, "", 8, 1) << 4;
        QTest::newRow("the further digit copies alone keep the digits in use")
            << Run(AllOptions & ~Digits, "", 8, 1) << 4;
        QTest::newRow("digits switched off") << Run(AllOptions & ~(Digits | MoreDigits), "", 8, 1) << 3;
        QTest::newRow("every digit excluded") << Run(AllOptions, "0123456789", 8, 1) << 3;
        QTest::newRow("one digit left is enough") << Run(AllOptions, "012345678", 8, 1) << 4;
        QTest::newRow("an excluded class that is switched off") << Run(UpperCase, symbols, 8, 1) << 1;
        QTest::newRow("nothing switched on") << Run(NoOptions, "", 8, 1) << 0;
    }

    void classesInUse()
    {
        QFETCH(GenerationSettings, settings);
        QTEST(EachClassRule(settings).ClassesInUse(), "classes");
    }

    // required: the classes every line must hold, as D, U, L, S.
    void linesHoldEveryClassInUse_data()
    {
        QTest::addColumn<GenerationSettings>("settings");
        QTest::addColumn<QByteArray>("required");

        QTest::newRow("the usual settings at length 3") << Run(AllOptions, SymbolBytes, 3, 2000) << QByteArray("DUL");
        QTest::newRow("nothing excluded at length 4") << Run(AllOptions, "", 4, 2000) << QByteArray("DULS");
        QTest::newRow("further digit copies are digits")
            << Run(MoreDigits | UpperCase | LowerCase, "", 3, 2000) << QByteArray("DUL");
        QTest::newRow("a class with one character left")
            << Run(Digits | UpperCase | LowerCase, "ABCDEFGHIJKLMNOPQRSTUVWXY", 3, 2000) << QByteArray("DUL");
        QTest::newRow("a class fully excluded is not required")
            << Run(Digits | UpperCase | LowerCase, "0123456789", 2, 2000) << QByteArray("UL");
        QTest::newRow("the window's longest lines") << Run(AllOptions, "", 99, 500) << QByteArray("DULS");
    }

    void linesHoldEveryClassInUse()
    {
        QFETCH(GenerationSettings, settings);
        QFETCH(QByteArray, required);

        SeededRandomSource random(Seed);
        CollectingLineSink sink;
        QCOMPARE(GenerateEachClassBatch(settings, sink, random), BatchOutcome::boCompleted);
        QCOMPARE(sink.lines.size(), std::size_t(settings.Count));
        const int options = (settings.UseDigits ? Digits : 0) | (settings.UseUpperCase ? UpperCase : 0)
                            | (settings.UseLowerCase ? LowerCase : 0) | (settings.UseSymbols ? Symbols : 0)
                            | (settings.MoreDigits ? MoreDigits : 0);
        for (const std::string& line : sink.lines) {
            QCOMPARE(line.size(), std::size_t(settings.Length));
            QByteArray held(4, '.');
            for (char c : line) {
                QVERIFY2(WeightOf(c, options) > 0 && settings.ExcludedChars.find(c) == std::string::npos,
                         line.c_str());
                held[ClassIndex(c)] = "DULS"[ClassIndex(c)];
            }
            for (char c : required)
                QVERIFY2(held.contains(c), qPrintable(QString("%1 lacks %2").arg(line.c_str()).arg(c)));
        }
    }

    // Digits and upper-case letters, nothing excluded: slot 0 holds "0", slot 10 "A". A
    // line is drawn at most RetryLimit + 1 times; the script ends where the batch must
    // stop, so one draw more would fail the test.
    void redrawBound_data()
    {
        QTest::addColumn<QList<quint32>>("script");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<BatchOutcome>("outcome");

        QTest::newRow("the last allowed draw of a line meets the rule")
            << QList<quint32>{10, 0} + Repeated({0, 0}, RetryLimit) + QList<quint32>{0, 10} << 2
            << QList<QByteArray>{"A0", "0A"} << BatchOutcome::boCompleted;
        QTest::newRow("every draw of the second line misses")
            << QList<quint32>{10, 0} + Repeated({0, 0}, RetryLimit + 1) << 3 << QList<QByteArray>{"A0"}
            << BatchOutcome::boRuleUnmet;
    }

    void redrawBound()
    {
        QFETCH(QList<quint32>, script);
        QFETCH(int, count);

        ScriptedRandomSource random(SlotBytes(123, script));
        CollectingLineSink sink;
        QTEST(GenerateEachClassBatch(Run(Digits | UpperCase, "", 2, count), sink, random), "outcome");
        QCOMPARE(random.UsedCount(), std::size_t(script.size()));
        QList<QByteArray> lines;
        for (const std::string& line : sink.lines)
            lines.append(QByteArray::fromStdString(line));
        QTEST(lines, "lines");
    }

    // A character that cannot be drawn at all is the usual give-up, not the rule's.
    void nothingDrawableGivesUp()
    {
        SeededRandomSource random(Seed);
        CollectingLineSink sink;
        QCOMPARE(GenerateEachClassBatch(Run(Digits | UpperCase, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", 2, 5),
                                        sink, random),
                 BatchOutcome::boGaveUp);
        QVERIFY(sink.lines.empty());
    }

    // Length 4 over "0" and "1" (4 slots each) and "A" (1 slot): 64 of the 81 strings hold
    // a digit and an A, and each comes up with its usual chance divided by their sum. A
    // generator that placed one character of each class and filled in the rest would
    // make strings with two A in 20% of lines instead of 15.6%.
    void followsTheRestrictedDistribution()
    {
        constexpr int Lines = 20000;
        GenerationSettings settings = KeepOnly(Digits | MoreDigits | UpperCase, "01A", 4);
        settings.Count = Lines;
        SeededRandomSource random(Seed);
        CollectingLineSink sink;
        QCOMPARE(GenerateEachClassBatch(settings, sink, random), BatchOutcome::boCompleted);

        std::map<std::string, int> seen;
        for (const std::string& line : sink.lines)
            ++seen[line];
        std::map<std::string, double> chance;  // usual chance of each string meeting the rule
        double keptShare = 0;
        for (int code = 0; code < 81; ++code) {
            std::string line;
            double p = 1;
            for (int rest = code, position = 0; position < 4; ++position, rest /= 3) {
                line += "01A"[rest % 3];
                p *= rest % 3 == 2 ? 1.0 / 9 : 4.0 / 9;
            }
            if (line.find('A') != std::string::npos && line.find_first_of("01") != std::string::npos) {
                chance[line] = p;
                keptShare += p;
            }
        }
        QCOMPARE(chance.size(), std::size_t(64));
        double chiSquare = 0;
        for (const auto& [line, p] : chance) {
            const double expected = Lines * p / keptShare;
            const double observed = seen.count(line) ? seen[line] : 0;
            chiSquare += (observed - expected) * (observed - expected) / expected;
        }
        for (const auto& [line, times] : seen)
            QVERIFY2(chance.count(line), line.c_str());
        QVERIFY2(chiSquare < ChiSquareLimit(63), qPrintable(QString("chi-square %1").arg(chiSquare)));
    }
};

QTEST_APPLESS_MAIN(EachClassBatchTest)
#include "tst_EachClassBatch.moc"
