#include "CharPoolBuilders.h"
#include "GenerationSettings.h"
#include "PoolTestSupport.h"

#include <QTest>

using namespace voxtane;

namespace {

const QByteArray DigitText = "0123456789";
const QByteArray UpperText = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const QByteArray LowerText = "abcdefghijklmnopqrstuvwxyz";

QByteArray Blank(int count)
{
    return QByteArray(count, ' ');
}

} // namespace

class CharPoolsTest : public QObject {
    Q_OBJECT

private slots:
    void runnable_data()
    {
        QTest::addColumn<GenerationMode>("mode");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("runnable");

        QTest::newRow("length 1 and count 1") << GenerationMode::gmLength << 1 << 1 << true;
        QTest::newRow("largest length and count") << GenerationMode::gmLength << 99 << 9999 << true;
        QTest::newRow("length 0") << GenerationMode::gmLength << 0 << 5 << false;
        QTest::newRow("length 0 in pattern mode") << GenerationMode::gmPattern << 0 << 5 << false;
        QTest::newRow("count 0") << GenerationMode::gmLength << 8 << 0 << false;
        QTest::newRow("negative count in pattern mode") << GenerationMode::gmPattern << 8 << -3 << false;
        QTest::newRow("negative length") << GenerationMode::gmLength << -1 << 10 << false;
    }

    void runnable()
    {
        QFETCH(GenerationMode, mode);
        QFETCH(int, length);
        QFETCH(int, count);
        QFETCH(bool, runnable);

        GenerationSettings settings;
        settings.Mode = mode;
        settings.Length = length;
        settings.Count = count;
        QCOMPARE(settings.IsRunnable(), runnable);
    }

    void lengthPoolLayout_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QByteArray>("layout");

        const QByteArray moreDigits = DigitText + DigitText + DigitText;
        QTest::newRow("all options off: every slot blank") << int(NoOptions) << Blank(123);
        QTest::newRow("all options on")
            << int(AllOptions) << DigitText + UpperText + LowerText + SymbolBytes + moreDigits;
        QTest::newRow("digits only") << int(Digits) << DigitText + Blank(113);
        QTest::newRow("upper case only") << int(UpperCase) << Blank(10) + UpperText + Blank(87);
        QTest::newRow("lower case only") << int(LowerCase) << Blank(36) + LowerText + Blank(61);
        QTest::newRow("symbols only") << int(Symbols) << Blank(62) + SymbolBytes + Blank(30);
        QTest::newRow("more digits only: digits in slots 93 to 122")
            << int(MoreDigits) << Blank(93) + moreDigits;
        QTest::newRow("more digits without digits: three copies remain")
            << int(UpperCase | MoreDigits) << Blank(10) + UpperText + Blank(57) + moreDigits;
        QTest::newRow("all but symbols")
            << int(Digits | UpperCase | LowerCase | MoreDigits)
            << DigitText + UpperText + LowerText + Blank(31) + moreDigits;
    }

    void lengthPoolLayout()
    {
        QFETCH(int, options);
        QFETCH(QByteArray, layout);

        QCOMPARE(layout.size(), 123);
        QCOMPARE(SlotsOf(BuildLengthPool(LengthSettings(options))), layout);
    }

    void patternPoolLayout_data()
    {
        QTest::addColumn<char>("placeholder");
        QTest::addColumn<QByteArray>("layout");

        QTest::newRow("0: digits") << '0' << DigitText + Blank(52);
        QTest::newRow("X: upper case") << 'X' << Blank(10) + UpperText + Blank(26);
        QTest::newRow("x: lower case") << 'x' << Blank(36) + LowerText;
        QTest::newRow("H: digits and upper case") << 'H' << DigitText + UpperText + Blank(26);
        QTest::newRow("h: digits and lower case") << 'h' << DigitText + Blank(26) + LowerText;
    }

    void patternPoolLayout()
    {
        QFETCH(char, placeholder);
        QFETCH(QByteArray, layout);

        QCOMPARE(SlotsOf(BuildPatternPool(placeholder)), layout);
    }

    void placeholdersAreExactlyFiveBytes()
    {
        const QByteArray placeholders = "0XxHh";
        for (int code = 0; code < 256; ++code) {
            const char byte = static_cast<char>(code);
            QVERIFY2(IsPlaceholder(byte) == placeholders.contains(byte),
                     qPrintable(QString("byte 0x%1").arg(code, 2, 16, QChar('0'))));
        }
    }
};

QTEST_APPLESS_MAIN(CharPoolsTest)
#include "tst_CharPools.moc"
