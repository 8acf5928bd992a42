#include "Cp932.h"
#include "HalfWidth.h"

#include "Cp932TestSupport.h"

#include <QTest>

using namespace voxtane;

class TestHalfWidth : public QObject {
    Q_OBJECT

private slots:
    void everyPrintableAsciiCharacterFromItsFullWidthForm();
    void mapping_data();
    void mapping();
};

void TestHalfWidth::everyPrintableAsciiCharacterFromItsFullWidthForm()
{
    for (char16_t ascii = 0x21; ascii <= 0x7E; ++ascii) {
        const char16_t fullWidth = ascii - 0x21 + 0xFF01;
        const QByteArray fullWidthText = cp932(QString(QChar(fullWidth)).toUtf8().constData());
        const std::string half = ToHalfWidth(fullWidthText.toStdString());
        QVERIFY2(half == std::string(1, static_cast<char>(ascii)),
                 qPrintable(QString("%1 gave %2").arg(QChar(fullWidth)).arg(QByteArray::fromStdString(half).toHex())));
    }
}

void TestHalfWidth::mapping_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("half");

    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("number with sign, grouping and point") << cp932("－１，２３４．５") << QByteArray("-1,234.5");
    QTest::newRow("dollar sign") << cp932("＄") << QByteArray("$");
    QTest::newRow("full-width yen becomes the yen byte 0x5C") << cp932("￥５") << QByteArray("\\5");
    QTest::newRow("ideographic space") << cp932("１　２") << QByteArray("1 2");
    QTest::newRow("IBM duplicate apostrophe and quotation mark") << QByteArray("\xEE\xFB\xEE\xFC") << QByteArray("'\"");
    QTest::newRow("katakana and punctuation with one-byte forms")
        << cp932("。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜")
        << cp932("｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ");
    QTest::newRow("voiced and small katakana without one-byte forms stay") << cp932("ガパヴヵヶヮ") << cp932("ガパヴヵヶヮ");
    QTest::newRow("hiragana stays") << cp932("あいう") << cp932("あいう");
    QTest::newRow("kanji stays") << cp932("漢字") << cp932("漢字");
    QTest::newRow("circled digit stays") << cp932("①") << cp932("①");
    QTest::newRow("full-width macron has no form in the code page") << cp932("￣") << cp932("￣");
    QTest::newRow("half-width text untouched") << QByteArray("a$\\ \xB1") << QByteArray("a$\\ \xB1");
    QTest::newRow("trail byte in the lead range starts no character") << cp932("＄＄") << QByteArray("$$");
    QTest::newRow("character walk keeps a kanji whose trail byte is 0x82")
        << cp932("奄O") << cp932("奄O"); // 奄 is 0x89 0x82; 0x82 0x4F would be "０"
    QTest::newRow("lead byte at the end stays") << QByteArray("\x82\x50\x82") << QByteArray("1\x82");
}

void TestHalfWidth::mapping()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, half);

    QCOMPARE(QByteArray::fromStdString(ToHalfWidth(text.toStdString())), half);
}

QTEST_APPLESS_MAIN(TestHalfWidth)
#include "tst_halfwidth.moc"
