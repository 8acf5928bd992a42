#include "CharPoolBuilders.h"
#include "DrawTable.h"
#include "PoolTestSupport.h"

#include <QTest>

#include <array>

using namespace voxtane;

namespace {

// Tallies the 256 byte values of a table against the pool it was made from. Given uniform
// bytes the table draws exactly as the pool does when every acceptable slot has the same
// number of bytes, every other slot as many rejecting bytes, and the remainder of 256 is
// no candidate at all. Returns what differs, or an empty text.
QString WeightMismatch(const CharPool& pool, const ExclusionTable& exclusions)
{
    const DrawTable table(pool, exclusions);
    std::array<int, 256> bytesPerEntry{};
    for (int byte = 0; byte < 256; ++byte)
        ++bytesPerEntry[table.Entry(static_cast<unsigned char>(byte))];

    const int slotCount = int(pool.SlotCount());
    const int perSlot = 256 / slotCount;
    std::array<int, 256> slotsPerCharacter{};
    int rejectedSlots = 0;
    for (int slot = 0; slot < slotCount; ++slot) {
        const char character = pool.Slot(slot);
        if (character == BlankSlot || exclusions.Excludes(character))
            ++rejectedSlots;
        else
            ++slotsPerCharacter[static_cast<unsigned char>(character)];
    }
    for (int entry = 0; entry < 256; ++entry) {
        int expected = slotsPerCharacter[entry] * perSlot;
        if (entry == DrawTable::RejectedCandidate)
            expected = rejectedSlots * perSlot;
        else if (entry == DrawTable::NotACandidate)
            expected = 256 % slotCount;
        if (bytesPerEntry[entry] != expected)
            return QString("%1 slots, entry 0x%2: %3 bytes, expected %4")
                .arg(slotCount)
                .arg(entry, 2, 16, QChar('0'))
                .arg(bytesPerEntry[entry])
                .arg(expected);
    }
    return {};
}

} // namespace

class DrawTableTest : public QObject {
    Q_OBJECT

private slots:
    void everyByteValueKeepsThePoolsWeights_data()
    {
        QTest::addColumn<QByteArray>("excludedChars");

        QTest::newRow("nothing excluded") << QByteArray();
        QTest::newRow("the symbols, the usual exclusion") << SymbolBytes;
        QTest::newRow("every digit") << QByteArray("0123456789");
        QTest::newRow("one of each class and the space") << QByteArray("7Qq~ ");
        QTest::newRow("a two-byte character whose second byte is A") << QByteArray("\x83\x41");
    }

    // Every length-mode pool (all 32 option sets) and every pattern-mode pool.
    void everyByteValueKeepsThePoolsWeights()
    {
        QFETCH(QByteArray, excludedChars);

        const ExclusionTable exclusions(excludedChars.toStdString());
        for (int options = NoOptions; options <= AllOptions; ++options) {
            const QString mismatch = WeightMismatch(BuildLengthPool(LengthSettings(options)), exclusions);
            QVERIFY2(mismatch.isEmpty(), qPrintable(QString("options %1: %2").arg(options).arg(mismatch)));
        }
        for (char placeholder : {'0', 'X', 'x', 'H', 'h'}) {
            const QString mismatch = WeightMismatch(BuildPatternPool(placeholder), exclusions);
            QVERIFY2(mismatch.isEmpty(), qPrintable(QString("placeholder %1: %2").arg(placeholder).arg(mismatch)));
        }
    }
};

QTEST_APPLESS_MAIN(DrawTableTest)
#include "tst_DrawTable.moc"
