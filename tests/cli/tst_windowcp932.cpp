#include "ArgumentText.h"
#include "BlockOutput.h"
#include "Cp932.h"
#include "Cp932FieldFilter.h"
#include "FdOutput.h"
#include "OutputListBuffer.h"
#include "RunSettings.h"
#include "Utf16Text.h"
#include "Utf8LineSink.h"

#include <QTemporaryFile>
#include <QTest>

#include <vector>

using namespace voxtane;

namespace {

// Every code of code page 932 that can stand in a line: the single bytes but the line
// breaks, and every lead byte with every byte that may follow one; a code the table leaves
// empty is in too, as a byte string the two must read alike all the same.
std::vector<std::string> EveryCode()
{
    std::vector<std::string> codes;
    for (int byte = 0; byte <= 0xFF; ++byte) {
        if (byte != '\n' && byte != '\r' && !IsDBCSLeadByte(static_cast<unsigned char>(byte)))
            codes.emplace_back(1, static_cast<char>(byte));
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsDBCSLeadByte(static_cast<unsigned char>(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail != 0x7F)
                codes.push_back({static_cast<char>(lead), static_cast<char>(trail)});
        }
    }
    return codes;
}

// The lines as voxtane-gen prints them.
QByteArray GenOutput(const std::vector<std::string>& lines)
{
    QTemporaryFile file;
    if (!file.open())
        return "<no temporary file>";
    {
        FdOutput channel(file.handle());
        BlockOutput output(channel);
        Utf8LineSink sink(output, "\n");
        for (const std::string& line : lines)
            sink.TakeLine(line);
        output.Flush();
    }
    QFile reader(file.fileName());
    return reader.open(QIODevice::ReadOnly) ? reader.readAll() : QByteArray("<unreadable>");
}

} // namespace

// The window and voxtane-gen show the same code page 932 text as the same characters, and
// read those characters back as the same code page 932 text.
class WindowCp932Test : public QObject {
    Q_OBJECT

private slots:
    void outputReadAlike()
    {
        const std::vector<std::string> codes = EveryCode();
        OutputListBuffer list;
        for (const std::string& code : codes)
            list.TakeLine(code);
        QCOMPARE(QString::fromStdU16String(list.ListText()).toUtf8(), GenOutput(codes));
    }

    // A character the window shows is one voxtane-gen takes, and both take it as the same
    // bytes: typed into a field, or given as an argument.
    void shownCharactersTakenAlike()
    {
        const QList<QByteArray> shown = GenOutput(EveryCode()).split('\n');
        int characters = 0;
        for (const QByteArray& text : shown) {
            const QString character = QString::fromUtf8(text);
            if (character.isEmpty() || character.contains(QChar::ReplacementCharacter))
                continue;  // after the last line; a code the table leaves empty
            ++characters;
            const auto argument = ArgumentToCp932(text.toStdString(), "the pattern", CatalogueFor(Language::English));
            if (const auto* error = std::get_if<UsageError>(&argument))
                QFAIL(error->Message.c_str());
            const Cp932FieldEdit typed =
                FitCp932Edit(u"", character.toStdU16String(), static_cast<int>(character.size()), 100);
            QVERIFY2(!typed.refused && typed.text == character.toStdU16String(), text.toHex().constData());
            // The field's text as a run reads it.
            RunControls controls;
            controls.pattern = Utf16ToUtf8(typed.text);
            QVERIFY2(SettingsFromControls(controls).Pattern == std::get<std::string>(argument),
                     text.toHex().constData());
        }
        // The single bytes and the double-byte table, user-defined area included.
        QVERIFY2(characters > 9000, QByteArray::number(characters).constData());
    }
};

QTEST_GUILESS_MAIN(WindowCp932Test)
#include "tst_windowcp932.moc"
