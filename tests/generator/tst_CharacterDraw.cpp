#include "CharPoolBuilders.h"
#include "CharacterDraw.h"
#include "PoolTestSupport.h"
#include "ScriptedRandomSource.h"

#include <QTest>

#include <random>
#include <vector>

using namespace voxtane;

namespace {

constexpr int CandidatesPerPosition = RetryLimit + 1;

struct Pass {
    DrawProgress progress;
    int rejections = 0;
    QByteArray drawn;
};

template <typename Draw>
Pass RunPass(Draw draw, const DrawTable& table, const std::vector<unsigned char>& bytes,
             std::size_t outSize, int rejections)
{
    // Room past the output shows a write beyond it.
    std::vector<char> out(outSize + 64, '#');
    Pass pass;
    pass.rejections = rejections;
    pass.progress = draw(table, bytes, std::span(out).first(outSize), pass.rejections);
    pass.drawn = QByteArray(out.data(), qsizetype(pass.progress.charactersDrawn));
    if (QByteArray(out.data() + outSize, 64) != QByteArray(64, '#'))
        pass.drawn += " and wrote past the output";
    return pass;
}

QString Describe(const Pass& pass)
{
    return QString("%1 bytes, %2 characters%3, %4 rejections, \"%5\"")
        .arg(pass.progress.bytesUsed)
        .arg(pass.progress.charactersDrawn)
        .arg(pass.progress.gaveUp ? ", gave up" : "")
        .arg(pass.rejections)
        .arg(QString::fromLatin1(pass.drawn));
}

} // namespace

class CharacterDrawTest : public QObject {
    Q_OBJECT

private slots:
    // The wide form must be a faster way to the same answer, to the byte: a random mix of
    // pools (some with nothing acceptable), byte counts, output sizes and rejections
    // carried in, up to and past the limit.
    void wideAndPortableAgree()
    {
        if (!WideDrawSupported())
            QSKIP("this processor has no AVX-512 VBMI2");
        std::mt19937_64 engine(0x766f78);
        const QByteArray exclusionTexts[] = {"", SymbolBytes, "0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
        for (int round = 0; round < 3000; ++round) {
            const int options = int(engine() % (AllOptions + 1));
            const QByteArray& excluded = exclusionTexts[engine() % 4];
            const CharPool pool = round % 5 == 0 ? BuildPatternPool("0XxHh"[engine() % 5])
                                                 : BuildLengthPool(LengthSettings(options));
            const DrawTable table(pool, ExclusionTable(excluded.toStdString()));

            std::vector<unsigned char> bytes(engine() % 2000);
            for (unsigned char& byte : bytes)
                byte = static_cast<unsigned char>(engine());
            const std::size_t outSize = engine() % 400;
            // Mostly fresh positions; some close to the limit, where the wide form hands
            // over to the exact byte-by-byte count.
            const int rejections = round % 3 == 0 ? RetryLimit - int(engine() % 200) : 0;

            const Pass portable = RunPass(DrawFromBytesPortable, table, bytes, outSize, rejections);
            const Pass wide = RunPass(DrawFromBytesWide, table, bytes, outSize, rejections);
            QVERIFY2(portable.progress.bytesUsed == wide.progress.bytesUsed
                         && portable.progress.charactersDrawn == wide.progress.charactersDrawn
                         && portable.progress.gaveUp == wide.progress.gaveUp
                         && portable.rejections == wide.rejections && portable.drawn == wide.drawn,
                     qPrintable(QString("round %1: portable %2; wide %3")
                                    .arg(round).arg(Describe(portable), Describe(wide))));
        }
    }

    // The count of rejected candidates goes on across the source's blocks, whatever their
    // size, and so does the draw itself.
    void drawingGoesOnAcrossBlocks_data()
    {
        QTest::addColumn<int>("window");

        for (int window : {1, 63, 64, 65, 4096, 65536})
            QTest::addRow("blocks of %d bytes", window) << window;
    }

    void drawingGoesOnAcrossBlocks()
    {
        QFETCH(int, window);

        const DrawTable table(BuildLengthPool(LengthSettings(UpperCase)), ExclusionTable(""));
        // Slot 0 is blank; 10 to 35 hold A to Z.
        QList<quint32> letters;
        for (quint32 slot = 10; slot < 36; ++slot)
            letters += QList<quint32>(int(slot), 0) + QList<quint32>{slot};
        const QList<quint32> lastChance = QList<quint32>(CandidatesPerPosition - 1, 0) + QList<quint32>{35};

        ScriptedRandomSource enough(SlotBytes(LengthPoolSlots, letters + lastChance), std::size_t(window));
        std::vector<char> out(27);
        QCOMPARE(DrawCharacters(table, out, enough), out.size());
        QCOMPARE(QByteArray(out.data(), 27), QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZZ"));
        QCOMPARE(enough.UsedCount(), std::size_t(letters.size() + lastChance.size()));

        const QList<quint32> tooMany = QList<quint32>(CandidatesPerPosition, 0);
        ScriptedRandomSource exhausted(SlotBytes(LengthPoolSlots, letters + tooMany), std::size_t(window));
        QCOMPARE(DrawCharacters(table, out, exhausted), std::size_t(26));
        QCOMPARE(exhausted.UsedCount(), std::size_t(letters.size() + tooMany.size()));
    }
};

QTEST_APPLESS_MAIN(CharacterDrawTest)
#include "tst_CharacterDraw.moc"
