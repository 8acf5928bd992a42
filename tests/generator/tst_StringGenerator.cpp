#include "CollectingLineSink.h"
#include "ExclusionTable.h"
#include "CharPoolBuilders.h"
#include "PoolTestSupport.h"
#include "ScriptedRandomSource.h"
#include "StringGenerator.h"

#include <QTest>

#include <algorithm>
#include <vector>

using namespace voxtane;

namespace {

// Candidates one position tests before it gives up: the first draw and every redraw.
constexpr int CandidatesPerPosition = RetryLimit + 1;

// In a script, a byte that picks no slot of the length-mode pool: FromByte answers n for it.
constexpr quint32 NoSlot = LengthPoolSlots;
constexpr quint32 NoPatternSlot = PatternPoolSlots;

QList<QByteArray> ToList(const std::vector<std::string>& lines)
{
    QList<QByteArray> list;
    for (const std::string& line : lines)
        list.append(QByteArray::fromStdString(line));
    return list;
}

} // namespace

class StringGeneratorTest : public QObject {
    Q_OBJECT

private slots:
    // Every byte value is checked, so a misread text shows as a wrong entry anywhere.
    void exclusionReading_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("excluded");

        QTest::newRow("empty text excludes nothing") << QByteArray() << QByteArray();
        QTest::newRow("single bytes exclude exactly themselves") << QByteArray("aZ0- ") << QByteArray("aZ0- ");
        QTest::newRow("second byte 0x41 of a two-byte character is not A")
            << QByteArray("\x83\x41") << QByteArray();
        QTest::newRow("full-width A excludes neither A nor its second byte")
            << QByteArray("\x82\x60") << QByteArray();
        QTest::newRow("byte after a two-byte character stands alone")
            << QByteArray("\x83\x41" "B") << QByteArray("B");
        QTest::newRow("second byte in the lead range is still a second byte")
            << QByteArray("\x81\x81" "A") << QByteArray("A");
        QTest::newRow("lead bytes 0x81 0x9F 0xE0 0xFC take the next byte")
            << QByteArray("\x81" "A" "\x9F" "B" "\xE0" "C" "\xFC" "D") << QByteArray();
        QTest::newRow("bytes 0x80 0xA0 0xDF 0xFD are one-byte characters")
            << QByteArray("\x80" "A" "\xA0" "B" "\xDF" "C" "\xFD" "D")
            << QByteArray("\x80" "A" "\xA0" "B" "\xDF" "C" "\xFD" "D");
        QTest::newRow("lead byte at the end excludes nothing") << QByteArray("a\x83") << QByteArray("a");
    }

    void exclusionReading()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, excluded);

        const ExclusionTable table(text.toStdString());
        for (int code = 0; code < 256; ++code) {
            const char byte = static_cast<char>(code);
            QVERIFY2(table.Excludes(byte) == excluded.contains(byte),
                     qPrintable(QString("byte 0x%1").arg(code, 2, 16, QChar('0'))));
        }
    }

    // The script holds exactly the bytes the position must use, named by the slots they
    // draw: running past it throws, and stopping short leaves bytes unused.
    void drawCharacter_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QByteArray>("excludedChars");
        QTest::addColumn<QList<quint32>>("script");
        QTest::addColumn<QByteArray>("drawn");  // empty when the position gives up

        QTest::newRow("first acceptable candidate is taken")
            << int(AllOptions) << QByteArray() << QList<quint32>{0} << QByteArray("0");
        QTest::newRow("blank slot is drawn again")
            << int(UpperCase) << QByteArray() << QList<quint32>{0, 122, 10} << QByteArray("A");
        QTest::newRow("excluded digit is drawn again in every copy")
            << int(AllOptions) << QByteArray("0") << QList<quint32>{0, 93, 113, 1} << QByteArray("1");
        QTest::newRow("exclusion is case exact")
            << int(AllOptions) << QByteArray("A") << QList<quint32>{10, 36} << QByteArray("a");
        QTest::newRow("excluded space still never yields a blank")
            << int(UpperCase) << QByteArray(" ") << QList<quint32>{0, 10} << QByteArray("A");
        QTest::newRow("two-byte character ending in 0x41 leaves A drawable")
            << int(UpperCase) << QByteArray("\x83\x41") << QList<quint32>{10} << QByteArray("A");
        QTest::newRow("a byte that picks no slot is passed over")
            << int(UpperCase) << QByteArray() << QList<quint32>{NoSlot, 0, NoSlot, 10} << QByteArray("A");

        const QList<quint32> rejected(CandidatesPerPosition, 0);
        QTest::newRow("gives up after 100001 rejected candidates")
            << int(UpperCase) << QByteArray() << rejected << QByteArray();
        QTest::newRow("takes an acceptable 100001st candidate")
            << int(UpperCase) << QByteArray()
            << QList<quint32>(CandidatesPerPosition - 1, 0) + QList<quint32>{10} << QByteArray("A");
        // Were they counted, the position would give up a thousand candidates early.
        QList<quint32> withSkipped = QList<quint32>(1000, NoSlot) + QList<quint32>(CandidatesPerPosition - 1, 0);
        QTest::newRow("bytes that pick no slot do not count towards the limit")
            << int(UpperCase) << QByteArray() << withSkipped + QList<quint32>{10} << QByteArray("A");
        QTest::newRow("bytes that pick no slot before the last rejected candidate")
            << int(UpperCase) << QByteArray() << withSkipped + QList<quint32>{NoSlot, 0} << QByteArray();
    }

    void drawCharacter()
    {
        QFETCH(int, options);
        QFETCH(QByteArray, excludedChars);
        QFETCH(QList<quint32>, script);
        QFETCH(QByteArray, drawn);

        ScriptedRandomSource random(SlotBytes(LengthPoolSlots, script));
        const std::optional<char> character = DrawCharacter(
            BuildLengthPool(LengthSettings(options)), ExclusionTable(excludedChars.toStdString()),
            random);

        QCOMPARE(character ? QByteArray(1, *character) : QByteArray(), drawn);
        QCOMPARE(random.UsedCount(), std::size_t(script.size()));
    }

    void lengthModeDrawsInLineOrder()
    {
        GenerationSettings settings = LengthSettings(AllOptions);
        settings.ExcludedChars = SymbolBytes.toStdString();
        settings.Length = 3;
        settings.Count = 2;
        // Line 1: "0", the excluded "-" drawn again, "A", a byte that picks no slot, "a";
        // line 2: the last, the first extra copy of the digits, then "5".
        ScriptedRandomSource random(SlotBytes(LengthPoolSlots, {0, 62, 10, NoSlot, 36, 122, 93, 5}));
        CollectingLineSink sink;

        QCOMPARE(GenerateBatch(settings, sink, random), BatchOutcome::boCompleted);
        QCOMPARE(ToList(sink.lines), (QList<QByteArray>{"0Aa", "905"}));
        QCOMPARE(random.UsedCount(), std::size_t(8));
        QCOMPARE(random.RandomizeCalls(), 0);
    }

    void patternMode_data()
    {
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<QByteArray>("excludedChars");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<quint32>>("script");
        QTest::addColumn<QList<QByteArray>>("lines");

        QTest::newRow("usual pattern copies hyphens although they are excluded")
            << QByteArray("XX-xx-00-HH-hh") << SymbolBytes << 1
            << QList<quint32>{10, 11, 36, 37, 0, 1, 9, 35, 0, 61}
            << QList<QByteArray>{"AB-ab-01-9Z-0z"};
        QTest::newRow("lines and placeholders are drawn in order")
            << QByteArray("x0") << QByteArray() << 2 << QList<quint32>{36, 0, 61, 9}
            << QList<QByteArray>{"a0", "z9"};
        QTest::newRow("a run of one placeholder passes over a byte that picks no slot")
            << QByteArray("XXX") << QByteArray() << 1
            << QList<quint32>{10, NoPatternSlot, 11, 12} << QList<QByteArray>{"ABC"};
        QTest::newRow("blank slot of a placeholder is drawn again")
            << QByteArray("H") << QByteArray() << 1 << QList<quint32>{40, 12}
            << QList<QByteArray>{"C"};
        QTest::newRow("excluded character is drawn again")
            << QByteArray("0") << QByteArray("0") << 1 << QList<quint32>{0, 1}
            << QList<QByteArray>{"1"};
        QTest::newRow("excluding X removes the letter, not the placeholder")
            << QByteArray("X") << QByteArray("X") << 1 << QList<quint32>{33, 10}
            << QList<QByteArray>{"A"};
        QTest::newRow("no placeholder: identical copies and no draw")
            << QByteArray("abc-123 YO9") << QByteArray() << 3 << QList<quint32>{}
            << QList<QByteArray>{"abc-123 YO9", "abc-123 YO9", "abc-123 YO9"};
        QTest::newRow("empty pattern: empty lines")
            << QByteArray() << QByteArray() << 3 << QList<quint32>{}
            << QList<QByteArray>{"", "", ""};
        QTest::newRow("katakana do is copied whole although its second byte is h")
            << QByteArray("\x83\x68" "h") << QByteArray() << 1 << QList<quint32>{0}
            << QList<QByteArray>{"\x83\x68" "0"};
        QTest::newRow("two-byte characters ending in X, x and H are copied whole")
            << QByteArray("\x83\x58\x83\x78\x83\x48") << QByteArray() << 1 << QList<quint32>{}
            << QList<QByteArray>{"\x83\x58\x83\x78\x83\x48"};
        QTest::newRow("lead bytes 0x81 0x9F 0xE0 0xFC take the next byte")
            << QByteArray("\x81X\x9FX\xE0X\xFCX") << QByteArray() << 1 << QList<quint32>{}
            << QList<QByteArray>{"\x81X\x9FX\xE0X\xFCX"};
        QTest::newRow("bytes 0x80 0xA0 0xDF 0xFD are one-byte characters")
            << QByteArray("\x80X\xA0X\xDFX\xFDX") << QByteArray() << 1
            << QList<quint32>{10, 11, 12, 13}
            << QList<QByteArray>{"\x80" "A" "\xA0" "B" "\xDF" "C" "\xFD" "D"};
        QTest::newRow("lead byte at the end is copied alone")
            << QByteArray("x\x83") << QByteArray() << 2 << QList<quint32>{36, 37}
            << QList<QByteArray>{"a\x83", "b\x83"};
    }

    void patternMode()
    {
        QFETCH(QByteArray, pattern);
        QFETCH(QByteArray, excludedChars);
        QFETCH(int, count);
        QFETCH(QList<quint32>, script);
        QFETCH(QList<QByteArray>, lines);

        GenerationSettings settings;
        settings.Mode = GenerationMode::gmPattern;
        settings.Pattern = pattern.toStdString();
        settings.ExcludedChars = excludedChars.toStdString();
        settings.Length = 1;
        settings.Count = count;
        ScriptedRandomSource random(SlotBytes(PatternPoolSlots, script));
        CollectingLineSink sink;

        QCOMPARE(GenerateBatch(settings, sink, random), BatchOutcome::boCompleted);
        QCOMPARE(ToList(sink.lines), lines);
        QCOMPARE(random.UsedCount(), std::size_t(script.size()));
    }

    // The script ends with exactly the candidates the failing position tests.
    void giveUpKeepsFinishedLinesOnly_data()
    {
        QTest::addColumn<GenerationMode>("mode");
        QTest::addColumn<int>("options");
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<QByteArray>("excludedChars");
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<quint32>>("drawsBefore");
        QTest::addColumn<quint32>("rejectedSlot");
        QTest::addColumn<QList<QByteArray>>("lines");

        QTest::newRow("all options off: first character, no line")
            << GenerationMode::gmLength << int(NoOptions) << QByteArray() << QByteArray() << 8
            << QList<quint32>{} << 0u << QList<QByteArray>{};
        QTest::newRow("placeholder 0 with every digit excluded: no line")
            << GenerationMode::gmPattern << int(NoOptions) << QByteArray("0")
            << QByteArray("0123456789") << 1 << QList<quint32>{} << 5u << QList<QByteArray>{};
        QTest::newRow("length mode, line 3 fails on its second character")
            << GenerationMode::gmLength << int(Digits) << QByteArray() << QByteArray() << 2
            << QList<quint32>{0, 1, 2, 3, 4} << 50u << QList<QByteArray>{"01", "23"};
        QTest::newRow("pattern mode, line 2 fails after a literal")
            << GenerationMode::gmPattern << int(NoOptions) << QByteArray("0-X") << QByteArray()
            << 1 << QList<quint32>{1, 10, 2} << 0u << QList<QByteArray>{"1-A"};
        // Length mode draws many lines at a time, 661 lines of 99 in the first go.
        const QByteArray zeros(99, '0');
        QTest::newRow("length mode, line 700 fails on its first character")
            << GenerationMode::gmLength << int(Digits) << QByteArray() << QByteArray() << 99
            << QList<quint32>(699 * 99, 0) << 50u << QList<QByteArray>(699, zeros);
    }

    void giveUpKeepsFinishedLinesOnly()
    {
        QFETCH(GenerationMode, mode);
        QFETCH(int, options);
        QFETCH(QByteArray, pattern);
        QFETCH(QByteArray, excludedChars);
        QFETCH(int, length);
        QFETCH(QList<quint32>, drawsBefore);
        QFETCH(quint32, rejectedSlot);
        QFETCH(QList<QByteArray>, lines);

        GenerationSettings settings = LengthSettings(options);
        settings.Mode = mode;
        settings.Pattern = pattern.toStdString();
        settings.ExcludedChars = excludedChars.toStdString();
        settings.Length = length;
        settings.Count = 1000;
        const QList<quint32> script = drawsBefore + QList<quint32>(CandidatesPerPosition, rejectedSlot);
        const std::uint32_t range = mode == GenerationMode::gmLength ? LengthPoolSlots : PatternPoolSlots;
        ScriptedRandomSource random(SlotBytes(range, script));
        CollectingLineSink sink;

        QCOMPARE(GenerateBatch(settings, sink, random), BatchOutcome::boGaveUp);
        QCOMPARE(ToList(sink.lines), lines);
        QCOMPARE(random.UsedCount(), std::size_t(script.size()));
    }
};

QTEST_APPLESS_MAIN(StringGeneratorTest)
#include "tst_StringGenerator.moc"
