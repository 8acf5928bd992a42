#include "Cp932.h"

#include <QTest>

using namespace voxtane;

class TestCp932 : public QObject {
    Q_OBJECT

private slots:
    void leadBytes_data();
    void leadBytes();
    void roundTrip_data();
    void roundTrip();
    void otherFormsOfCharactersItHolds_data();
    void otherFormsOfCharactersItHolds();
    void refusesWhatItCannotHold_data();
    void refusesWhatItCannotHold();
    void undecodableBytesBecomeReplacementCharacters_data();
    void undecodableBytesBecomeReplacementCharacters();
};

void TestCp932::leadBytes_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("lead");

    QTest::newRow("ASCII") << 0x41 << false;
    QTest::newRow("backslash, the yen sign") << 0x5C << false;
    QTest::newRow("0x80 below the first range") << 0x80 << false;
    QTest::newRow("first range starts at 0x81") << 0x81 << true;
    QTest::newRow("first range ends at 0x9F") << 0x9F << true;
    QTest::newRow("0xA0 between the ranges") << 0xA0 << false;
    QTest::newRow("half-width katakana") << 0xB1 << false;
    QTest::newRow("0xDF last half-width katakana") << 0xDF << false;
    QTest::newRow("second range starts at 0xE0") << 0xE0 << true;
    QTest::newRow("second range ends at 0xFC") << 0xFC << true;
    QTest::newRow("0xFD above the ranges") << 0xFD << false;
}

void TestCp932::leadBytes()
{
    QFETCH(int, byte);
    QFETCH(bool, lead);

    QCOMPARE(IsDBCSLeadByte(static_cast<unsigned char>(byte)), lead);
}

void TestCp932::roundTrip_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("cp932");

    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("ASCII with line break") << QByteArray("a1,$\r\n") << QByteArray("a1,$\r\n");
    QTest::newRow("embedded NUL") << QByteArray("a\0b", 3) << QByteArray("a\0b", 3);
    QTest::newRow("backslash stays 0x5C") << QByteArray("\\") << QByteArray("\x5C");
    QTest::newRow("tilde stays 0x7E") << QByteArray("~") << QByteArray("\x7E");
    QTest::newRow("katakana") << QByteArray("ド") << QByteArray("\x83\x68");
    QTest::newRow("kanji") << QByteArray("漢") << QByteArray("\x8A\xBF");
    QTest::newRow("half-width katakana is one byte") << QByteArray("ｱ") << QByteArray("\xB1");
    QTest::newRow("full-width minus is U+FF0D") << QByteArray("－") << QByteArray("\x81\x7C");
    QTest::newRow("full-width yen is U+FFE5") << QByteArray("￥") << QByteArray("\x81\x8F");
    QTest::newRow("full-width digits") << QByteArray("１２") << QByteArray("\x82\x50\x82\x51");
    QTest::newRow("NEC circled digit") << QByteArray("①") << QByteArray("\x87\x40");
    QTest::newRow("IBM extension quotation mark") << QByteArray("＂") << QByteArray("\xFA\x57");
    QTest::newRow("longer than one conversion buffer") << QByteArray("ド").repeated(1000)
                                                       << QByteArray("\x83\x68").repeated(1000);
}

void TestCp932::roundTrip()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, cp932);

    const auto encoded = Utf8ToCp932(utf8.toStdString());
    QVERIFY(encoded.has_value());
    QCOMPARE(QByteArray::fromStdString(*encoded), cp932);
    QCOMPARE(QByteArray::fromStdString(Cp932ToUtf8(cp932.toStdString())), utf8);
}

// Code points that code page 932 holds under another code point are written as that
// character, as the Windows conversion does: a pasted "¥500" reads as 500.
void TestCp932::otherFormsOfCharactersItHolds_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("cp932");

    QTest::newRow("yen sign U+00A5") << QByteArray("¥") << QByteArray("\x5C");
    QTest::newRow("minus sign U+2212") << QByteArray("−") << QByteArray("\x81\x7C");
    QTest::newRow("wave dash U+301C") << QByteArray("〜") << QByteArray("\x81\x60");
}

void TestCp932::otherFormsOfCharactersItHolds()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, cp932);

    QCOMPARE(QByteArray::fromStdString(Utf8ToCp932(utf8.toStdString()).value_or("(none)")), cp932);
}

void TestCp932::refusesWhatItCannotHold_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("leftOut"); // code page 932 of what it can hold
    QTest::addColumn<int>("heldPrefix");     // UTF-8 bytes before the first it cannot hold

    QTest::newRow("emoji") << QByteArray("😀") << QByteArray() << 0;
    QTest::newRow("digits before an emoji give no partial text") << QByteArray("123😀") << QByteArray("123") << 3;
    QTest::newRow("Latin letter with accent") << QByteArray("é") << QByteArray() << 0;
    QTest::newRow("hangul") << QByteArray("한") << QByteArray() << 0;
    QTest::newRow("invalid UTF-8 byte") << QByteArray("1\xFF") << QByteArray("1") << 1;
    QTest::newRow("truncated UTF-8 sequence") << QByteArray("1\xE3\x81") << QByteArray("1") << 1;
    QTest::newRow("held characters around one it cannot hold")
        << QByteArray("ドa😀bド") << QByteArray("\x83\x68" "ab\x83\x68") << 4;
}

void TestCp932::refusesWhatItCannotHold()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, leftOut);
    QFETCH(int, heldPrefix);

    QVERIFY(!Utf8ToCp932(utf8.toStdString()).has_value());
    QCOMPARE(QByteArray::fromStdString(Utf8ToCp932LeavingOut(utf8.toStdString())), leftOut);
    QCOMPARE(Cp932ConvertiblePrefix(utf8.toStdString()), std::size_t(heldPrefix));
}

void TestCp932::undecodableBytesBecomeReplacementCharacters_data()
{
    QTest::addColumn<QByteArray>("cp932");
    QTest::addColumn<QByteArray>("utf8");

    QTest::newRow("0x80") << QByteArray("1\x80" "2") << QByteArray("1\uFFFD" "2");
    QTest::newRow("0xA0") << QByteArray("\xA0") << QByteArray("\uFFFD");
    QTest::newRow("0xFD to 0xFF") << QByteArray("\xFD\xFE\xFF") << QByteArray("\uFFFD\uFFFD\uFFFD");
    QTest::newRow("lead byte at the end") << QByteArray("5\x82") << QByteArray("5\uFFFD");
    QTest::newRow("lead byte before a byte that cannot follow it keeps that byte")
        << QByteArray("\x82" "0") << QByteArray("\uFFFD" "0");
}

void TestCp932::undecodableBytesBecomeReplacementCharacters()
{
    QFETCH(QByteArray, cp932);
    QFETCH(QByteArray, utf8);

    QCOMPARE(QByteArray::fromStdString(Cp932ToUtf8(cp932.toStdString())), utf8);
}

QTEST_APPLESS_MAIN(TestCp932)
#include "tst_cp932.moc"
