#include "CharPoolBuilders.h"
#include "PoolTestSupport.h"
#include "StringStrength.h"

#include <QTest>

#include <cmath>

using namespace voxtane;

namespace {

constexpr double DefaultPerCharacterShannon =
    40.0 / 92 * 4.523561956057013 /* log2 23 */ + 52.0 / 92 * 6.523561956057013 /* log2 92 */;

GenerationSettings PatternSettings(const QByteArray& pattern, const QByteArray& excluded)
{
    GenerationSettings settings;
    settings.Mode = GenerationMode::gmPattern;
    settings.Pattern = pattern.toStdString();
    settings.ExcludedChars = excluded.toStdString();
    settings.Length = 8;
    settings.Count = 1;
    return settings;
}

GenerationSettings LengthRun(int options, const QByteArray& excluded, int length)
{
    GenerationSettings settings = LengthSettings(options);
    settings.ExcludedChars = excluded.toStdString();
    settings.Length = length;
    settings.Count = 1;
    return settings;
}

} // namespace

Q_DECLARE_METATYPE(voxtane::GenerationSettings)

class StringStrengthTest : public QObject {
    Q_OBJECT

private slots:
    // Expected figures are worked out by hand from the weights each row names.
    void strength_data()
    {
        QTest::addColumn<GenerationSettings>("settings");
        QTest::addColumn<bool>("canMake");
        QTest::addColumn<qint64>("drawn");
        QTest::addColumn<double>("shannon");
        QTest::addColumn<double>("minEntropy");

        const QByteArray symbols = QByteArray::fromStdString(std::string(SymbolTable));
        const double log2of10 = std::log2(10.0), log2of26 = std::log2(26.0), log2of36 = std::log2(36.0);

        QTest::newRow("default length run: a digit has 4 of 92 slots")
            << LengthRun(AllOptions, symbols, 8) << true << qint64(8)
            << 8 * DefaultPerCharacterShannon << 8 * std::log2(92.0 / 4);
        QTest::newRow("nothing excluded: 123 slots, digits 40 of them")
            << LengthRun(AllOptions, "", 1) << true << qint64(1)
            << 40.0 / 123 * std::log2(123.0 / 4) + 83.0 / 123 * std::log2(123.0)
            << std::log2(123.0 / 4);
        QTest::newRow("three digit copies alone are still ten equal digits")
            << LengthRun(MoreDigits, "", 5) << true << qint64(5) << 5 * log2of10 << 5 * log2of10;
        QTest::newRow("exclusions shrink the class") << LengthRun(Digits, "13579", 2) << true
                                                     << qint64(2) << 2 * std::log2(5.0)
                                                     << 2 * std::log2(5.0);
        QTest::newRow("one acceptable character: certain, 0 bits")
            << LengthRun(Digits, "012345678", 40) << true << qint64(40) << 0.0 << 0.0;
        QTest::newRow("length 0 draws nothing") << LengthRun(AllOptions, "", 0) << true
                                                << qint64(0) << 0.0 << 0.0;
        QTest::newRow("no class switched on: nothing acceptable")
            << LengthRun(NoOptions, "", 8) << false << qint64(8) << 0.0 << 0.0;
        QTest::newRow("every digit excluded: nothing acceptable")
            << LengthRun(Digits | MoreDigits, "0123456789", 3) << false << qint64(3) << 0.0 << 0.0;
        QTest::newRow("the largest length is multiplied, not looped")
            << LengthRun(Digits, "", 2147483647) << true << qint64(2147483647)
            << 2147483647 * log2of10 << 2147483647 * log2of10;

        QTest::newRow("default pattern: 46.12 bits")
            << PatternSettings("XX-xx-00-HH-hh", symbols) << true << qint64(10)
            << 4 * log2of26 + 2 * log2of10 + 4 * log2of36 << 4 * log2of26 + 2 * log2of10 + 4 * log2of36;
        QTest::newRow("pattern without placeholders: 0 bits") << PatternSettings("ABC-9", "")
                                                              << true << qint64(0) << 0.0 << 0.0;
        QTest::newRow("second byte of a two-byte character is no placeholder")
            << PatternSettings("\x83\x58" "0", "") << true << qint64(1) << log2of10 << log2of10;
        QTest::newRow("exclusions apply to placeholders") << PatternSettings("H", "ABC") << true
                                                          << qint64(1) << std::log2(33.0)
                                                          << std::log2(33.0);
        QTest::newRow("one placeholder that can draw nothing spoils the string")
            << PatternSettings("X0", "0123456789") << false << qint64(2) << 0.0 << 0.0;
    }

    void strength()
    {
        QFETCH(GenerationSettings, settings);
        QFETCH(bool, canMake);
        QFETCH(qint64, drawn);
        QFETCH(double, shannon);
        QFETCH(double, minEntropy);

        const StringStrength strength = MeasureStrength(settings);
        QCOMPARE(strength.CanMake, canMake);
        QCOMPARE(strength.DrawnCharacters, drawn);
        QCOMPARE_LT(std::abs(strength.ShannonBits - shannon), 1e-9 * std::max(1.0, shannon));
        QCOMPARE_LT(std::abs(strength.MinEntropyBits - minEntropy), 1e-9 * std::max(1.0, minEntropy));
    }

    // The figures a user reads: per character in length mode, per string in pattern mode.
    void publishedFigures()
    {
        const QByteArray symbols = QByteArray::fromStdString(std::string(SymbolTable));
        const StringStrength length = MeasureStrength(LengthRun(AllOptions, symbols, 8));
        QCOMPARE(QString::number(length.ShannonBits / 8, 'f', 3), "5.654");
        QCOMPARE(QString::number(length.MinEntropyBits / 8, 'f', 3), "4.524");
        const StringStrength pattern = MeasureStrength(PatternSettings("XX-xx-00-HH-hh", symbols));
        // 46.1253: the sum of per-placeholder figures rounded to two places reads 46.12.
        QCOMPARE(QString::number(pattern.ShannonBits, 'f', 3), "46.125");
    }

    // Shannon entropy never exceeds the log of the number of characters, min-entropy never
    // exceeds Shannon entropy, and a draw fails only when no class keeps a character.
    void boundsHoldForEveryOptionSet()
    {
        for (int options = NoOptions; options <= AllOptions; ++options) {
            for (const QByteArray& excluded : {QByteArray(), QByteArray("0123456789"), QByteArray("aeiou")}) {
                const DrawStrength draw = MeasureDraw(BuildLengthPool(LengthSettings(options)),
                                                      ExclusionTable(excluded.toStdString()));
                QVERIFY(draw.MinEntropyBits <= draw.ShannonBits + 1e-12);
                QVERIFY(draw.ShannonBits <= std::log2(93.0) + 1e-12);  // 10 + 26 + 26 + 31 characters
                const int classesLeft = excluded.startsWith('0')
                    ? options & (UpperCase | LowerCase | Symbols) : options;
                QCOMPARE(draw.CanDraw, classesLeft != 0);
            }
        }
    }
};

QTEST_APPLESS_MAIN(StringStrengthTest)
#include "tst_StringStrength.moc"
