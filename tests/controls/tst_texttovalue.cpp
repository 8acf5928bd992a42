#include "TextToValue.h"

#include "Cp932.h"
#include "NumberText.h"

#include "Cp932TestSupport.h"
#include "NumberTestSupport.h"

#include <QTest>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

Q_DECLARE_METATYPE(long double)

using namespace voxtane;

namespace {

// Sanitizer builds run the random checks at a tenth of their count.
int scaled(int count)
{
#ifdef VOXTANE_SANITIZED_BUILD
    return count / 10;
#else
    return count;
#endif
}

long double powerOfTen(int exponent)
{
    return *StrToFloat("1.0e" + std::to_string(exponent));
}

// The display state of a numeric edit, and its text, as the edit's value pipeline
// produces them: the counting of digits and decimals of a value set from outside, and
// the rendering of number, minus sign and leading character.
struct EditDisplay {
    int maxDigits = 9;
    int fixDecimal = -1;
    bool putAComma = true;
    bool zeroDisplay = false;
    char leadingChar = ' ';

    bool negative = false;
    int digitCount = 0;
    int decimalCount = 0;
    bool pointEntered = false;
    long double value = 0;

    void setValue(long double v)
    {
        negative = v < 0;
        long double magnitude = std::fabs(v);
        const long double maximum = fixDecimal < 0
            ? powerOfTen(maxDigits) - 1.0L
            : powerOfTen(maxDigits - fixDecimal) - powerOfTen(-fixDecimal);
        const long double zeroThreshold = fixDecimal < 0
            ? 5 * powerOfTen(-maxDigits)
            : 5 * powerOfTen(-(fixDecimal + 1));
        if (magnitude < zeroThreshold) {
            digitCount = decimalCount = 0;
            pointEntered = false;
            value = 0;
            return;
        }
        magnitude = std::min(magnitude, maximum);

        std::string t = ShortDecimalText(magnitude);
        auto point = t.find('.');
        if (point != std::string::npos && t.size() > static_cast<std::size_t>(maxDigits) + 1) {
            t = ShortDecimalText(*StrToFloat(t.substr(0, maxDigits + 1)));
            point = t.find('.');
        }
        digitCount = static_cast<int>(t.size());
        if (point != std::string::npos) {
            decimalCount = fixDecimal < 0 ? digitCount - static_cast<int>(point) - 1 : fixDecimal;
            digitCount = static_cast<int>(point) + decimalCount;
        } else {
            decimalCount = std::max(fixDecimal, 0);
            digitCount += decimalCount;
        }
        pointEntered = decimalCount > 0;
        value = negative ? -magnitude : magnitude;
    }

    // The text without the leading character; `text()` puts it in front where it shows.
    std::string numberText() const
    {
        std::string text;
        if (value == 0 && !pointEntered) {
            text = zeroDisplay ? "0" : "";
        } else {
            text = putAComma ? FormatGrouped(value, decimalCount) : FormatFixed(value, decimalCount);
            if (pointEntered && decimalCount == 0 && maxDigits > digitCount)
                text += '.';
        }
        if (negative && text.find('-') == std::string::npos)
            text.insert(0, "-");
        return text;
    }

    bool leadingCharShown() const
    {
        return static_cast<unsigned char>(leadingChar) > ' '
            && (zeroDisplay || value != 0 || negative || pointEntered);
    }

    std::string text() const { return (leadingCharShown() ? std::string(1, leadingChar) : "") + numberText(); }
};

// The number a rendered text shows: its digits, sign and point, read strictly.
long double shownNumber(const EditDisplay& edit)
{
    std::string number;
    for (char c : edit.numberText())
        if (c != ',')
            number += c;
    return number.empty() || number == "-" ? 0 : StrToFloat(number).value();
}

} // namespace

class TestTextToValue : public QObject {
    Q_OBJECT

private slots:
    void textToValue_data();
    void textToValue();
    void everyRenderedTextReadsBackAsTheNumberItShows();
    void randomBytesNeverThrowAndGiveAFiniteNumber();
};

void TestTextToValue::textToValue_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("leadingChar");
    QTest::addColumn<long double>("value");

    QTest::newRow("empty text") << QByteArray() << ' ' << 0.0L;
    QTest::newRow("digits") << QByteArray("1234") << ' ' << 1234.0L;
    QTest::newRow("full-width digits") << cp932("１２３４") << ' ' << 1234.0L;
    QTest::newRow("full-width and half-width digits mixed") << cp932("1２3") << ' ' << 123.0L;
    QTest::newRow("full-width minus, comma and point") << cp932("－１，２３４．５") << ' ' << -1234.5L;
    QTest::newRow("read in long double precision") << QByteArray("0.1") << ' ' << 0.1L;

    QTest::newRow("one group") << QByteArray("1,234") << ' ' << 1234.0L;
    QTest::newRow("two groups and decimals") << QByteArray("1,234,567.25") << ' ' << 1234567.25L;
    QTest::newRow("minus before a group") << QByteArray("-1,234") << ' ' << -1234.0L;
    QTest::newRow("minus before six grouped digits") << QByteArray("-123,456") << ' ' << -123456.0L;
    QTest::newRow("plus sign") << QByteArray("+5") << ' ' << 5.0L;
    QTest::newRow("one comma where two are needed") << QByteArray("1234,567") << ' ' << 0.0L;
    QTest::newRow("comma two digits before the end") << QByteArray("12,34") << ' ' << 0.0L;
    QTest::newRow("comma two digits before the point") << QByteArray("12,34.5") << ' ' << 0.0L;
    QTest::newRow("comma first") << QByteArray(",123") << ' ' << 0.0L;
    QTest::newRow("comma after the point") << QByteArray("1,234.5,6") << ' ' << 0.0L;
    QTest::newRow("comma grouping no digits, a sign does not count")
        << QByteArray("-,123") << ' ' << 0.0L;
    QTest::newRow("two commas side by side") << QByteArray("1,,234") << ' ' << 0.0L;

    QTest::newRow("dollar sign in front") << QByteArray("$1,234") << ' ' << 1234.0L;
    QTest::newRow("yen sign 0x5C in front") << QByteArray("\\500") << ' ' << 500.0L;
    QTest::newRow("full-width dollar sign") << cp932("＄１００") << ' ' << 100.0L;
    QTest::newRow("full-width yen sign") << cp932("￥５００") << ' ' << 500.0L;
    QTest::newRow("only the first dollar sign is removed") << QByteArray("$$5") << ' ' << 0.0L;
    QTest::newRow("dollar sign after the minus") << QByteArray("-$5") << ' ' << 0.0L;
    QTest::newRow("dollar sign at the end") << QByteArray("5$") << ' ' << 0.0L;

    QTest::newRow("asterisk as leading character") << QByteArray("*1,234") << '*' << 1234.0L;
    QTest::newRow("full-width asterisk as leading character") << cp932("＊５") << '*' << 5.0L;
    QTest::newRow("dollar sign is not the asterisk") << QByteArray("$1,234") << '*' << 0.0L;
    QTest::newRow("yen sign is not the asterisk") << QByteArray("\\500") << '*' << 0.0L;
    QTest::newRow("only one leading character is removed") << QByteArray("**5") << '*' << 0.0L;
    QTest::newRow("leading character only in front") << QByteArray("5*") << '*' << 0.0L;
    QTest::newRow("dollar leading character before a minus") << QByteArray("$-5") << '$' << -5.0L;
    QTest::newRow("leading minus sign removed before the number's own")
        << QByteArray("--5") << '-' << -5.0L;
    QTest::newRow("half-width katakana as leading character") << QByteArray("\xB1" "5") << '\xB1' << 5.0L;
    QTest::newRow("full-width katakana read as its half-width leading character")
        << cp932("ア５") << '\xB1' << 5.0L;

    QTest::newRow("space before") << QByteArray(" 5") << ' ' << 0.0L;
    QTest::newRow("space after") << QByteArray("5 ") << ' ' << 0.0L;
    QTest::newRow("space inside") << QByteArray("1 234") << ' ' << 0.0L;
    QTest::newRow("ideographic space after") << cp932("５　") << ' ' << 0.0L;
    QTest::newRow("line break after") << QByteArray("1,234\r\n") << ' ' << 0.0L;
    QTest::newRow("tab before") << QByteArray("\t5") << ' ' << 0.0L;
    QTest::newRow("NUL after") << QByteArray("5\0", 2) << ' ' << 0.0L;

    QTest::newRow("exponent") << QByteArray("1e3") << ' ' << 0.0L;
    QTest::newRow("two points") << QByteArray("1.2.3") << ' ' << 0.0L;
    QTest::newRow("minus after the digits") << QByteArray("5-") << ' ' << 0.0L;
    QTest::newRow("two minus signs") << QByteArray("--5") << ' ' << 0.0L;
    QTest::newRow("lone minus") << QByteArray("-") << ' ' << 0.0L;
    QTest::newRow("lone point") << QByteArray(".") << ' ' << 0.0L;
    QTest::newRow("point without decimals") << QByteArray("12.") << ' ' << 12.0L;
    QTest::newRow("point without integer digits") << QByteArray(".5") << ' ' << 0.5L;
    QTest::newRow("minus before a bare point and decimals") << QByteArray("-.5") << ' ' << -0.5L;
    QTest::newRow("beyond the range of long double")
        << QByteArray("1" + QByteArray(5000, '0')) << ' ' << 0.0L;

    QTest::newRow("kanji after the number") << cp932("５円") << ' ' << 0.0L;
    QTest::newRow("hiragana after the number") << cp932("１２３あ") << ' ' << 0.0L;
    QTest::newRow("full-width katakana") << cp932("ア５") << ' ' << 0.0L;
    QTest::newRow("half-width katakana") << QByteArray("\xB1" "5") << ' ' << 0.0L;
    QTest::newRow("circled digit") << cp932("①") << ' ' << 0.0L;
    QTest::newRow("lead byte at the end") << QByteArray("5\x82") << ' ' << 0.0L;
}

void TestTextToValue::textToValue()
{
    QFETCH(QByteArray, text);
    QFETCH(char, leadingChar);
    QFETCH(long double, value);

    QCOMPARE(exact(TextToValue(text.toStdString(), leadingChar)), exact(value));
}

// Random settings and values rendered the way the edit renders them must read back as
// the number the text shows; the corpus must reach the special texts (empty, bare minus,
// point without decimals, groups, leading characters that are digits, signs, separators,
// katakana or lead bytes).
void TestTextToValue::everyRenderedTextReadsBackAsTheNumberItShows()
{
    const char leadingChars[] = {' ', '$', '\\', '*', '#', '-', '+', '.', ',', '0', '7', 'A',
                                 '\xB1', '\xDF', '\x80', '\xA0', '\xFF', '\x81', '\x82', '\xFC'};
    std::mt19937_64 random(1215);
    auto chance = [&](int oneIn) { return random() % oneIn == 0; };
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };

    int empty = 0, bareMinus = 0, trailingPoint = 0, grouped = 0, withLeadingChar = 0, negatives = 0;
    const int cases = scaled(300000);
    for (int i = 0; i < cases; ++i) {
        EditDisplay edit;
        edit.maxDigits = between(1, 15);
        edit.fixDecimal = between(-1, edit.maxDigits - 1);
        edit.putAComma = chance(2);
        edit.zeroDisplay = chance(2);
        edit.leadingChar = leadingChars[random() % std::size(leadingChars)];

        long double v = 0;
        switch (between(0, 3)) {
        case 0: // any size, from below the zero threshold to beyond the maximum
            v = std::uniform_real_distribution<long double>(0, 1)(random)
                * powerOfTen(between(-edit.maxDigits - 2, edit.maxDigits + 1));
            break;
        case 1: // digits as typed: an integer of up to MaxDigits digits with a point set in
            v = std::uniform_int_distribution<long long>(0, 999999999999999LL)(random)
                % static_cast<long long>(powerOfTen(edit.maxDigits))
                / powerOfTen(between(0, edit.maxDigits));
            break;
        case 2:
            v = powerOfTen(edit.maxDigits); // clamped to the maximum
            break;
        default:
            v = 0;
        }
        if (chance(2))
            v = -v;
        edit.setValue(v);
        // A point typed after the digits, before any decimal.
        if (edit.decimalCount == 0 && edit.digitCount < edit.maxDigits && chance(8))
            edit.pointEntered = true;

        const std::string text = edit.text();
        const long double expected = shownNumber(edit);
        const long double parsed = TextToValue(text, edit.leadingChar);
        if (exact(parsed) != exact(expected))
            QFAIL(qPrintable(QString("\"%1\" (leading character 0x%2) gave %3, the text shows %4")
                                 .arg(QString::fromLatin1(text.c_str()))
                                 .arg(static_cast<unsigned char>(edit.leadingChar), 2, 16, QChar('0'))
                                 .arg(QString(exact(parsed)), QString(exact(expected)))));

        empty += text.empty();
        bareMinus += edit.numberText() == "-";
        trailingPoint += !text.empty() && text.back() == '.';
        grouped += text.find(',', 1) != std::string::npos;
        withLeadingChar += edit.leadingCharShown();
        negatives += expected < 0;
    }
    qInfo("%d rendered texts read back: %d empty, %d bare minus, %d with a trailing point, "
          "%d grouped, %d with a leading character, %d negative",
          cases, empty, bareMinus, trailingPoint, grouped, withLeadingChar, negatives);
    QVERIFY(empty > 0 && bareMinus > 0 && trailingPoint > 0 && grouped > 0 && withLeadingChar > 0 && negatives > 0);
}

// Random byte strings weighted toward what the parser looks at: digits, separators, signs,
// currency signs, full-width digits and signs, and lone lead bytes.
void TestTextToValue::randomBytesNeverThrowAndGiveAFiniteNumber()
{
    const char leadingChars[] = {' ', '$', '\\', '*', '-', ',', '.', '5', '\xB1', '\x82'};
    const char separators[] = {',', '.', '+', '-', '$', '\\', ' ', '*', 'e'};
    const unsigned char fullWidthSigns[] = {0x43, 0x44, 0x7B, 0x7C, 0x8F, 0x90, 0x5F, 0x96, 0x40};
    std::mt19937_64 random(20261215);

    int nonZero = 0;
    const int cases = scaled(2000000);
    std::string text;
    for (int i = 0; i < cases; ++i) {
        text.clear();
        const auto length = random() % 65;
        while (text.size() < length) {
            const auto pick = random() % 100;
            if (pick < 35)
                text += static_cast<char>('0' + random() % 10);
            else if (pick < 60)
                text += separators[random() % std::size(separators)];
            else if (pick < 75)
                text += {'\x82', static_cast<char>(0x4F + random() % 10)};
            else if (pick < 85)
                text += {'\x81', static_cast<char>(fullWidthSigns[random() % std::size(fullWidthSigns)])};
            else if (pick < 90)
                text += static_cast<char>(0x81 + random() % 2);
            else
                text += static_cast<char>(random() % 256);
        }
        const char leadingChar = leadingChars[random() % std::size(leadingChars)];

        long double value = 0;
        try {
            value = TextToValue(text, leadingChar);
        } catch (const std::exception& e) {
            QFAIL(qPrintable(QString("threw %1 on %2").arg(e.what(), QByteArray::fromStdString(text).toHex())));
        }
        if (!std::isfinite(value))
            QFAIL(qPrintable("not finite on " + QByteArray::fromStdString(text).toHex()));
        nonZero += value != 0;
    }
    qInfo("%d random texts, %d of them read as a number other than 0", cases, nonZero);
    QVERIFY(nonZero > 0);
}

QTEST_APPLESS_MAIN(TestTextToValue)
#include "tst_texttovalue.moc"
