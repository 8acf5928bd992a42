#include "ShellQuote.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace voxtane;

namespace {

QByteArray Quote(const QByteArray& text)
{
    return QByteArray::fromStdString(ShellQuote(text.toStdString()));
}

// The words as bash reads them from a script: the values it would pass to a command.
QList<QByteArray> ThroughBash(const QList<QByteArray>& words)
{
    QByteArray script = "printf '%s\\0'";  // no argument can hold a NUL byte
    for (const QByteArray& word : words)
        script += ' ' + word;
    QProcess bash;
    bash.start("bash", {"-s"});
    bash.write(script + '\n');
    bash.closeWriteChannel();
    if (!bash.waitForFinished(60000) || bash.exitCode() != 0)
        return {"<bash failed>"};
    QList<QByteArray> values = bash.readAllStandardOutput().split('\0');
    values.removeLast();  // after the last NUL
    return values;
}

// No byte a terminal acts on, and nothing but UTF-8.
bool SafeForATerminal(const QByteArray& text)
{
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code == 0x7F)
            return false;
    }
    const QString decoded = QString::fromUtf8(text);
    return decoded.toUtf8() == text
           && std::none_of(decoded.begin(), decoded.end(), [](QChar c) { return c.unicode() >= 0x80 && c.unicode() <= 0x9F; });
}

} // namespace

class ShellQuoteTest : public QObject {
    Q_OBJECT

private slots:
    void quoted_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("quoted");

        QTest::newRow("plain text") << QByteArray("--colour") << QByteArray("'--colour'");
        QTest::newRow("nothing") << QByteArray() << QByteArray("''");
        QTest::newRow("kanji stay as they are") << QByteArray("漢字") << QByteArray("'漢字'");
        QTest::newRow("a backslash needs nothing in single quotes") << QByteArray("a\\b") << QByteArray("'a\\b'");
        QTest::newRow("escape at the start, bell at the end")
            << QByteArray("\x1B]0;pwned\a") << QByteArray("$'\\033'']0;pwned'$'\\a'");
        QTest::newRow("carriage return and line break, one escape run")
            << QByteArray("5\r\nrm") << QByteArray("'5'$'\\r\\n''rm'");
        QTest::newRow("a byte that is not UTF-8") << QByteArray("x\x80y") << QByteArray("'x'$'\\200''y'");
        QTest::newRow("a cut-off character") << QByteArray("a\xE3\x81") << QByteArray("'a'$'\\343\\201'");
        QTest::newRow("DEL and a C1 control") << QByteArray("\x7F\xC2\x9B") << QByteArray("$'\\177\\302\\233'");
        QTest::newRow("single quotes") << QByteArray("it's'") << QByteArray("'it'\\''s'\\'");
        QTest::newRow("tab, vertical tab, form feed, backspace")
            << QByteArray("\t\v\f\b") << QByteArray("$'\\t\\v\\f\\b'");
    }

    void quoted()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, quoted);

        QCOMPARE(Quote(text), quoted);
        QVERIFY(SafeForATerminal(quoted));
        QCOMPARE(ThroughBash({quoted}), QList<QByteArray>{text});
    }

    // Any bytes at all: the quoted word is safe to show and gives them back in a shell.
    void anyBytesComeBack()
    {
        QRandomGenerator random(14);
        QList<QByteArray> texts, words;
        for (int i = 0; i < 300; ++i) {
            QByteArray text(1 + static_cast<int>(random.bounded(12)), Qt::Uninitialized);
            for (char& byte : text)
                byte = static_cast<char>(1 + random.bounded(255));  // any byte but NUL
            texts << text;
            words << Quote(text);
            QVERIFY2(SafeForATerminal(words.last()), words.last().toHex().constData());
        }
        QCOMPARE(ThroughBash(words), texts);
    }
};

QTEST_GUILESS_MAIN(ShellQuoteTest)
#include "tst_shellquote.moc"
