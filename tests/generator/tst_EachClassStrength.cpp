#include "CharPoolBuilders.h"
#include "EachClassStrength.h"
#include "EachClassTestSupport.h"
#include "StringStrength.h"

#include <QTest>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

using namespace voxtane;

namespace {

// The figures of the restricted distribution, worked out without the closed form.
struct Reference {
    bool CanMake = false;
    long double Shannon = 0;
    long double MinEntropy = 0;
};

struct Alphabet {
    std::vector<char> Characters;
    std::vector<long double> Probabilities;
    std::vector<long double> Log2Probabilities;
    unsigned Required = 0;  // a bit for each class that has a character
};

Alphabet AlphabetOf(const QByteArray& kept, int options)
{
    Alphabet alphabet;
    int total = 0;
    for (char c : kept)
        total += WeightOf(c, options);
    for (char c : kept) {
        if (WeightOf(c, options) == 0)
            continue;
        alphabet.Characters.push_back(c);
        alphabet.Probabilities.push_back(static_cast<long double>(WeightOf(c, options)) / total);
        alphabet.Log2Probabilities.push_back(std::log2(alphabet.Probabilities.back()));
        alphabet.Required |= 1u << ClassIndex(c);
    }
    return alphabet;
}

// From the kept strings' probabilities P(s) and their sum P(A): each has P(s) / P(A).
Reference FromKept(long double keptShare, long double sumPLog2P, long double likeliest)
{
    if (keptShare == 0)
        return {};
    return {true, std::log2(keptShare) - sumPLog2P / keptShare, std::log2(keptShare / likeliest)};
}

// Visits every string of the length, one by one.
Reference Enumerate(const Alphabet& alphabet, int length)
{
    const std::size_t size = alphabet.Characters.size();
    std::vector<std::size_t> string(static_cast<std::size_t>(length), 0);
    long double keptShare = 0, sumPLog2P = 0, likeliest = 0;
    for (;;) {
        long double p = 1;
        unsigned held = 0;
        for (std::size_t index : string) {
            p *= alphabet.Probabilities[index];
            held |= 1u << ClassIndex(alphabet.Characters[index]);
        }
        if (held == alphabet.Required) {
            keptShare += p;
            sumPLog2P += p * std::log2(p);
            likeliest = std::max(likeliest, p);
        }
        std::size_t position = 0;
        while (position < string.size() && ++string[position] == size)
            string[position++] = 0;
        if (position == string.size())
            break;
    }
    return FromKept(keptShare, sumPLog2P, likeliest);
}

// Walks the positions with the set of classes seen so far as the state: exact for lengths
// far beyond enumeration, and free of the alternating sums the closed form uses.
Reference WalkClassSets(const Alphabet& alphabet, int length)
{
    struct Mass {
        long double Share = 0;      // sum of P(s) over the prefixes in this state
        long double SumPLog2P = 0;  // sum of P(s) log2 P(s) over them
        long double Likeliest = -std::numeric_limits<long double>::infinity();  // max log2 P(s)
    };
    std::array<Mass, 16> states{};
    states[0] = {1, 0, 0};
    for (int position = 0; position < length; ++position) {
        std::array<Mass, 16> next{};
        for (unsigned seen = 0; seen < 16; ++seen) {
            const Mass& from = states[seen];
            if (from.Share == 0)
                continue;
            for (std::size_t i = 0; i < alphabet.Characters.size(); ++i) {
                const long double p = alphabet.Probabilities[i];
                const long double log2p = alphabet.Log2Probabilities[i];
                Mass& to = next[seen | 1u << ClassIndex(alphabet.Characters[i])];
                to.Share += from.Share * p;
                to.SumPLog2P += (from.SumPLog2P + from.Share * log2p) * p;
                to.Likeliest = std::max(to.Likeliest, from.Likeliest + log2p);
            }
        }
        states = next;
    }
    const Mass& kept = states[alphabet.Required];
    return FromKept(kept.Share, kept.SumPLog2P, std::exp2(kept.Likeliest));
}

bool Near(double actual, long double expected)
{
    return std::abs(actual - static_cast<double>(expected)) <= 1e-10 * std::max(1.0L, std::abs(expected));
}

QString Figures(const StringStrength& actual, const Reference& expected)
{
    return QString("got %1/%2 bits, expected %3/%4 (can make %5, expected %6)")
        .arg(actual.ShannonBits, 0, 'g', 17).arg(actual.MinEntropyBits, 0, 'g', 17)
        .arg(double(expected.Shannon), 0, 'g', 17).arg(double(expected.MinEntropy), 0, 'g', 17)
        .arg(actual.CanMake).arg(expected.CanMake);
}

void CompareWithReference(const GenerationSettings& settings, const Reference& expected)
{
    const StringStrength strength = MeasureEachClassStrength(settings);
    const QString context = QString("length %1: ").arg(settings.Length) + Figures(strength, expected);
    QVERIFY2(strength.CanMake == expected.CanMake, qPrintable(context));
    QCOMPARE(strength.DrawnCharacters, settings.Length);
    if (!expected.CanMake)
        return;
    QVERIFY2(Near(strength.ShannonBits, expected.Shannon), qPrintable(context));
    QVERIFY2(Near(strength.MinEntropyBits, expected.MinEntropy), qPrintable(context));
}

const QByteArray AllCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz" + SymbolBytes;

} // namespace

Q_DECLARE_METATYPE(voxtane::GenerationSettings)

class EachClassStrengthTest : public QObject {
    Q_OBJECT

private slots:
    // Every length from 1 up to the row's largest, so the lengths below the number of
    // classes (nothing can be made) and the one equal to it are always among them.
    void matchesEnumeration_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<int>("longest");

        QTest::newRow("2 classes of 1") << int(Digits | UpperCase) << QByteArray("0A") << 6;
        QTest::newRow("2 classes, digits weigh 4") << int(Digits | MoreDigits | LowerCase) << QByteArray("01a") << 6;
        QTest::newRow("2 classes, further digit copies alone weigh 3")
            << int(MoreDigits | UpperCase) << QByteArray("01ABCDE") << 6;
        QTest::newRow("3 classes of 1, 2 and 5") << int(Digits | UpperCase | LowerCase) << QByteArray("0ABabcde") << 6;
        QTest::newRow("3 classes, 5 digits weigh 4") << int(AllOptions) << QByteArray("01234XYz") << 6;
        QTest::newRow("4 classes of 1") << int(AllOptions & ~MoreDigits) << QByteArray("0Aa-") << 6;
        QTest::newRow("4 classes of 1, the digit weighs 4") << int(AllOptions) << QByteArray("7Qq|") << 6;
        QTest::newRow("4 classes of 2, 1, 3 and 2, digits weigh 4") << int(AllOptions) << QByteArray("01Qxyz#$") << 6;
        QTest::newRow("4 classes of 5") << int(AllOptions & ~MoreDigits) << QByteArray("01234ABCDEabcde-_@*+") << 4;
        QTest::newRow("4 classes of 5, digits weigh 4") << int(AllOptions) << QByteArray("56789VWXYZvwxyz()=~^") << 4;
        QTest::newRow("1 class: the rule changes nothing") << int(LowerCase) << QByteArray("abc") << 6;
        QTest::newRow("a kept character of a class switched off is not in use")
            << int(Digits | LowerCase) << QByteArray("0aB") << 6;
    }

    void matchesEnumeration()
    {
        QFETCH(int, options);
        QFETCH(QByteArray, kept);
        QFETCH(int, longest);

        const Alphabet alphabet = AlphabetOf(kept, options);
        for (int length = 1; length <= longest; ++length)
            CompareWithReference(KeepOnly(options, kept, length), Enumerate(alphabet, length));
    }

    // The program's own classes at the lengths a user asks for, against the walk over the
    // sets of classes: the window's largest length, and P(A) near its smallest.
    void matchesClassSetWalk_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<int>("length");

        const QByteArray noSymbols = AllCharacters.left(62);
        QTest::newRow("the usual settings, length 3") << int(AllOptions) << noSymbols << 3;
        QTest::newRow("the usual settings, length 12") << int(AllOptions) << noSymbols << 12;
        QTest::newRow("the usual settings, length 99") << int(AllOptions) << noSymbols << 99;
        QTest::newRow("nothing excluded, length 4") << int(AllOptions) << AllCharacters << 4;
        QTest::newRow("nothing excluded, length 1000") << int(AllOptions) << AllCharacters << 1000;
        QTest::newRow("one character in three classes, 40 digit slots: P(A) 3e-4")
            << int(AllOptions) << QByteArray("0123456789Aa-") << 4;
        QTest::newRow("the same at length 99") << int(AllOptions) << QByteArray("0123456789Aa-") << 99;
    }

    void matchesClassSetWalk()
    {
        QFETCH(int, options);
        QFETCH(QByteArray, kept);
        QFETCH(int, length);

        CompareWithReference(KeepOnly(options, kept, length), WalkClassSets(AlphabetOf(kept, options), length));
    }

    // So long a string misses a class with a chance far below the precision of the
    // figure: the rule leaves the usual Shannon entropy. The likeliest string it keeps
    // trades three of the likeliest string's digits (4 slots) for a letter of each case
    // and a symbol (1 slot), so its min-entropy is 3 * 2 bits above the usual.
    void longestString()
    {
        GenerationSettings settings = KeepOnly(AllOptions, AllCharacters, 1'000'000);
        const StringStrength restricted = MeasureEachClassStrength(settings);
        const StringStrength usual = MeasureStrength(settings);
        QVERIFY(restricted.CanMake);
        QVERIFY2(std::abs(restricted.ShannonBits - usual.ShannonBits) <= 1e-12 * usual.ShannonBits,
                 qPrintable(QString::number(restricted.ShannonBits - usual.ShannonBits)));
        QVERIFY2(std::abs(restricted.MinEntropyBits - usual.MinEntropyBits - 6) <= 1e-12 * usual.MinEntropyBits,
                 qPrintable(QString::number(restricted.MinEntropyBits - usual.MinEntropyBits)));
    }

    void nothingToMake_data()
    {
        QTest::addColumn<GenerationSettings>("settings");

        QTest::newRow("no class switched on") << KeepOnly(NoOptions, AllCharacters, 8);
        QTest::newRow("every character excluded") << KeepOnly(AllOptions, QByteArray(), 8);
        QTest::newRow("length 3, four classes") << KeepOnly(AllOptions, AllCharacters, 3);
        QTest::newRow("length 0") << KeepOnly(AllOptions, AllCharacters, 0);
        QTest::newRow("negative length") << KeepOnly(Digits, AllCharacters, -5);
    }

    void nothingToMake()
    {
        QFETCH(GenerationSettings, settings);

        const StringStrength strength = MeasureEachClassStrength(settings);
        QVERIFY(!strength.CanMake);
        QCOMPARE(strength.ShannonBits, 0.0);
        QCOMPARE(strength.MinEntropyBits, 0.0);
        QCOMPARE(strength.DrawnCharacters, std::max<std::int64_t>(settings.Length, 0));
    }
};

QTEST_APPLESS_MAIN(EachClassStrengthTest)
#include "tst_EachClassStrength.moc"
