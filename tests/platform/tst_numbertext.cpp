#include "NumberText.h"

#include "NumberTestSupport.h"

#include <QTest>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

Q_DECLARE_METATYPE(long double)

using namespace voxtane;

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void formatFixed_data();
    void formatFixed();
    void formatGrouped_data();
    void formatGrouped();
    void shortDecimalText_data();
    void shortDecimalText();
    void strToFloatAccepts_data();
    void strToFloatAccepts();
    void strToFloatRejects_data();
    void strToFloatRejects();
    void fixedTextReadsBackToItself();
};

void TestNumberText::formatFixed_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("half judged on the shortest text, not the binary value") << 0.15L << 1 << QByteArray("0.2");
    QTest::newRow("half rounds away from zero") << 2.5L << 0 << QByteArray("3");
    QTest::newRow("negative half rounds away from zero") << -2.5L << 0 << QByteArray("-3");
    QTest::newRow("below half rounds down") << 2.4999L << 0 << QByteArray("2");
    QTest::newRow("carry runs into a new digit") << 999.995L << 2 << QByteArray("1000.00");
    QTest::newRow("carry through the point") << 0.96L << 1 << QByteArray("1.0");
    QTest::newRow("pads with zeros") << 1.5L << 3 << QByteArray("1.500");
    QTest::newRow("zero decimals has no point") << 7.0L << 0 << QByteArray("7");
    QTest::newRow("small fraction keeps its leading zero") << 0.05L << 1 << QByteArray("0.1");
    QTest::newRow("negative zero has no sign") << -0.0L << 0 << QByteArray("0");
    QTest::newRow("negative rounding to zero has no sign") << -0.004L << 2 << QByteArray("0.00");
    QTest::newRow("zero") << 0.0L << 2 << QByteArray("0.00");
    QTest::newRow("negative decimals count as none") << 12.6L << -1 << QByteArray("13");
    QTest::newRow("fifteen digits exact") << 123456789012345.0L << 0 << QByteArray("123456789012345");
    QTest::newRow("fourteen decimals") << 0.12345678901234567L << 14 << QByteArray("0.12345678901235");

    // The largest value is a whole number, so its every digit is exact and printf's own
    // fixed text is the one expected.
    const long double largest = std::numeric_limits<long double>::max();
    std::vector<char> largestText(6000);
    std::snprintf(largestText.data(), largestText.size(), "%.2Lf", largest);
    QTest::newRow("largest value keeps all 4933 integer digits")
        << largest << 2 << QByteArray(largestText.data());
    QTest::newRow("smallest subnormal value shows as zero")
        << std::numeric_limits<long double>::denorm_min() << 14 << QByteArray("0.00000000000000");
}

void TestNumberText::formatFixed()
{
    QFETCH(long double, value);
    QFETCH(int, decimals);
    QFETCH(QByteArray, text);

    QCOMPARE(QByteArray::fromStdString(FormatFixed(value, decimals)), text);
}

void TestNumberText::formatGrouped_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("three digits stay ungrouped") << 999.0L << 0 << QByteArray("999");
    QTest::newRow("four digits get one comma") << 1234.5L << 1 << QByteArray("1,234.5");
    QTest::newRow("negative, two commas, decimals untouched") << -1234567.891L << 2 << QByteArray("-1,234,567.89");
    QTest::newRow("six digits") << 100000.0L << 0 << QByteArray("100,000");
    QTest::newRow("rounding adds the digit that needs a comma") << 999.5L << 0 << QByteArray("1,000");
    QTest::newRow("fifteen digits") << 999999999999999.0L << 0 << QByteArray("999,999,999,999,999");
}

void TestNumberText::formatGrouped()
{
    QFETCH(long double, value);
    QFETCH(int, decimals);
    QFETCH(QByteArray, text);

    QCOMPARE(QByteArray::fromStdString(FormatGrouped(value, decimals)), text);
}

void TestNumberText::shortDecimalText_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("decimals kept") << 12.5L << QByteArray("12.5");
    QTest::newRow("whole number has no point") << 3.0L << QByteArray("3");
    QTest::newRow("trailing zeros dropped") << 0.250L << QByteArray("0.25");
    QTest::newRow("rounded at the fourteenth decimal") << 0.123456789012345678L << QByteArray("0.12345678901235");
    QTest::newRow("rounding up drops the zeros it leaves") << 0.999999999999999L << QByteArray("1");
    QTest::newRow("below the fourteenth decimal is zero") << 4e-15L << QByteArray("0");
    QTest::newRow("large whole number") << 999999999999999.0L << QByteArray("999999999999999");
}

void TestNumberText::shortDecimalText()
{
    QFETCH(long double, value);
    QFETCH(QByteArray, text);

    QCOMPARE(QByteArray::fromStdString(ShortDecimalText(value)), text);
}

void TestNumberText::strToFloatAccepts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<long double>("value");

    QTest::newRow("integer") << QByteArray("1234") << 1234.0L;
    QTest::newRow("point without decimals") << QByteArray("12.") << 12.0L;
    QTest::newRow("point without integer digits") << QByteArray(".5") << 0.5L;
    QTest::newRow("exponent with sign") << QByteArray("1.0e-9") << 1.0e-9L;
    QTest::newRow("capital exponent") << QByteArray("2E3") << 2000.0L;
    QTest::newRow("plus sign") << QByteArray("+5") << 5.0L;
    QTest::newRow("minus sign") << QByteArray("-0.25") << -0.25L;
    QTest::newRow("blanks around") << QByteArray("  42  ") << 42.0L;
    QTest::newRow("full long double precision") << QByteArray("0.1") << 0.1L;
    QTest::newRow("largest power of ten of the format") << QByteArray("1e4932") << 1e4932L;
}

void TestNumberText::strToFloatAccepts()
{
    QFETCH(QByteArray, text);
    QFETCH(long double, value);

    const auto result = StrToFloat(text.toStdString());
    QVERIFY(result.has_value());
    QCOMPARE(exact(*result), exact(value));
}

void TestNumberText::strToFloatRejects_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blanks only") << QByteArray("   ");
    QTest::newRow("beyond the range") << QByteArray("1e99999");
    QTest::newRow("too small to hold") << QByteArray("1e-99999");
    QTest::newRow("infinity") << QByteArray("inf");
    QTest::newRow("not a number") << QByteArray("nan");
    QTest::newRow("hexadecimal") << QByteArray("0x1");
    QTest::newRow("lone point") << QByteArray(".");
    QTest::newRow("lone minus") << QByteArray("-");
    QTest::newRow("two points") << QByteArray("1.2.3");
    QTest::newRow("two signs") << QByteArray("--5");
    QTest::newRow("sign after the digits") << QByteArray("5-");
    QTest::newRow("exponent without digits") << QByteArray("1e");
    QTest::newRow("exponent without mantissa") << QByteArray("e5");
    QTest::newRow("comma") << QByteArray("1,234");
    QTest::newRow("blank inside") << QByteArray("1 2");
    QTest::newRow("tab is no blank") << QByteArray("\t5");
}

void TestNumberText::strToFloatRejects()
{
    QFETCH(QByteArray, text);

    QVERIFY(!StrToFloat(text.toStdString()).has_value());
}

// A fixed text of at most digits10 (18) significant digits names one long double, so
// reading it back and formatting that number again must give the same text, and the
// number read back lies within half a unit of the last decimal of the value formatted:
// a slip in rounding, carrying, padding or the sign breaks one of the two.
void TestNumberText::fixedTextReadsBackToItself()
{
    constexpr int significantDigits = std::numeric_limits<long double>::digits10;
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int> decimalsDistribution(0, 15);
    std::uniform_real_distribution<long double> mantissa(0.0L, 1.0L);
    constexpr int cases = 200000;
    for (int i = 0; i < cases; ++i) {
        const int decimals = decimalsDistribution(random);
        const int integerDigits = std::uniform_int_distribution<int>(0, significantDigits - decimals)(random);
        long double value = mantissa(random) * std::pow(10.0L, integerDigits);
        if (random() & 1)
            value = -value;

        const std::string text = FormatFixed(value, decimals);
        const auto parsed = StrToFloat(text);
        QVERIFY2(parsed.has_value(), text.c_str());
        QCOMPARE(QByteArray::fromStdString(FormatFixed(*parsed, decimals)), QByteArray::fromStdString(text));
        const long double halfUnit = 0.5L * std::pow(10.0L, -decimals);
        const long double slack = 4 * std::numeric_limits<long double>::epsilon() * (std::fabs(value) + halfUnit);
        QVERIFY2(std::fabs(*parsed - value) <= halfUnit + slack, (text + " from " + exact(value).toStdString()).c_str());
    }
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
