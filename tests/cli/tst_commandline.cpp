#include "CharPoolBuilders.h"
#include "CommandLine.h"

#include <QTest>

using namespace voxtane;

Q_DECLARE_METATYPE(voxtane::GenAction)

namespace {

std::vector<std::string> ToArguments(const QList<QByteArray>& list)
{
    std::vector<std::string> arguments;
    for (const QByteArray& argument : list)
        arguments.push_back(argument.toStdString());
    return arguments;
}

// The five class options as one text, in the order of the help: "DULSM", a dot where off.
QByteArray ClassOptions(const GenerationSettings& settings)
{
    return QByteArray() + (settings.UseDigits ? 'D' : '.') + (settings.UseUpperCase ? 'U' : '.')
           + (settings.UseLowerCase ? 'L' : '.') + (settings.UseSymbols ? 'S' : '.')
           + (settings.MoreDigits ? 'M' : '.');
}

const QByteArray Symbols = QByteArray::fromStdString(std::string(SymbolTable));

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void accepted_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<GenAction>("action");
        QTest::addColumn<bool>("patternMode");
        QTest::addColumn<QByteArray>("classes");
        QTest::addColumn<QByteArray>("excluded");  // code page 932
        QTest::addColumn<int>("length");
        QTest::addColumn<quint32>("count");
        QTest::addColumn<QByteArray>("pattern");   // code page 932
        QTest::addColumn<bool>("crlf");

        const auto G = GenAction::Generate;
        QTest::newRow("no arguments: the window's defaults")
            << QList<QByteArray>{} << G << false << QByteArray("DULSM") << Symbols << 8 << 10u << QByteArray() << false;
        QTest::newRow("short options, value apart and attached")
            << QList<QByteArray>{"-l", "99", "-n9999"} << G << false << QByteArray("DULSM") << Symbols << 99 << 9999u << QByteArray() << false;
        QTest::newRow("long options, value apart and after =")
            << QList<QByteArray>{"--length", "12", "--count=3"} << G << false << QByteArray("DULSM") << Symbols << 12 << 3u << QByteArray() << false;
        QTest::newRow("unambiguous abbreviations")
            << QList<QByteArray>{"--len=5", "--no-m", "--cr"} << G << false << QByteArray("DULS.") << Symbols << 5 << 10u << QByteArray() << true;
        QTest::newRow("each class switch")
            << QList<QByteArray>{"--no-digits", "--no-upper", "--no-lower", "--no-symbols", "--no-more-digits"}
            << G << false << QByteArray(".....") << Symbols << 8 << 10u << QByteArray() << false;
        QTest::newRow("the limits")
            << QList<QByteArray>{"-l", "1000000", "-n", "4294967295"} << G << false << QByteArray("DULSM") << Symbols << 1000000 << 4294967295u << QByteArray() << false;
        QTest::newRow("the smallest values")
            << QList<QByteArray>{"-l1", "-n1"} << G << false << QByteArray("DULSM") << Symbols << 1 << 1u << QByteArray() << false;
        QTest::newRow("the last of a repeated option wins")
            << QList<QByteArray>{"-l", "3", "--length=5", "-x", "a", "-x", "b"} << G << false << QByteArray("DULSM") << QByteArray("b") << 5 << 10u << QByteArray() << false;
        QTest::newRow("empty exclusion text excludes nothing")
            << QList<QByteArray>{"-x", ""} << G << false << QByteArray("DULSM") << QByteArray() << 8 << 10u << QByteArray() << false;
        QTest::newRow("a value may begin with a dash")
            << QList<QByteArray>{"-x", "-_", "-p", "-0-"} << G << true << QByteArray("DULSM") << QByteArray("-_") << 8 << 10u << QByteArray("-0-") << false;
        QTest::newRow("pattern mode, UTF-8 read as code page 932")
            << QList<QByteArray>{"--pattern=ドX漢0", "-x", "￥\\"} << G << true << QByteArray("DULSM")
            << QByteArray("\x81\x8F\x5C") << 8 << 10u << QByteArray("\x83\x68X\x8A\xBF" "0") << false;
        QTest::newRow("an empty pattern is a pattern")
            << QList<QByteArray>{"-p", ""} << G << true << QByteArray("DULSM") << Symbols << 8 << 10u << QByteArray() << false;
        QTest::newRow("-- ends the options")
            << QList<QByteArray>{"-n", "2", "--"} << G << false << QByteArray("DULSM") << Symbols << 8 << 2u << QByteArray() << false;
        QTest::newRow("strength")
            << QList<QByteArray>{"--strength", "-l", "4"} << GenAction::ShowStrength << false << QByteArray("DULSM") << Symbols << 4 << 10u << QByteArray() << false;
        QTest::newRow("help answers at once, before a later error")
            << QList<QByteArray>{"--help", "-l", "0"} << GenAction::ShowHelp << false << QByteArray("DULSM") << Symbols << 8 << 10u << QByteArray() << false;
        QTest::newRow("version")
            << QList<QByteArray>{"--vers"} << GenAction::ShowVersion << false << QByteArray("DULSM") << Symbols << 8 << 10u << QByteArray() << false;
    }

    void accepted()
    {
        QFETCH(QList<QByteArray>, arguments);

        const auto parsed = ParseCommandLine(ToArguments(arguments));
        if (const auto* error = std::get_if<UsageError>(&parsed))
            QFAIL(error->Message.c_str());
        const GenCommand& command = std::get<GenCommand>(parsed);
        QTEST(command.Action, "action");
        QTEST(command.Settings.Mode == GenerationMode::gmPattern, "patternMode");
        QTEST(ClassOptions(command.Settings), "classes");
        QTEST(QByteArray::fromStdString(command.Settings.ExcludedChars), "excluded");
        QTEST(static_cast<int>(command.Settings.Length), "length");
        QTEST(command.Count, "count");
        QTEST(QByteArray::fromStdString(command.Settings.Pattern), "pattern");
        QTEST(command.CrLf, "crlf");
    }

    // The look-alikes join whichever excluded text is in force, wherever the option
    // stands; a class that loses every character is not in use under --each-class.
    void lookalikesAndEachClass_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QByteArray>("excluded");
        QTest::addColumn<bool>("eachClass");

        const QByteArray lookalikes = "B8G6I1l|0OQDS5Z2";
        QTest::newRow("look-alikes join the default") << QList<QByteArray>{"--no-lookalike"} << Symbols + lookalikes << false;
        QTest::newRow("look-alikes join a later -x")
            << QList<QByteArray>{"--no-lookalike", "-x", "ab"} << QByteArray("ab") + lookalikes << false;
        QTest::newRow("look-alikes alone after -x ''")
            << QList<QByteArray>{"-x", "", "--no-look"} << lookalikes << false;
        QTest::newRow("look-alikes in pattern mode") << QList<QByteArray>{"-p", "XX", "--no-lookalike"}
                                                     << Symbols + lookalikes << false;
        QTest::newRow("each class at the usual length") << QList<QByteArray>{"--each-class"} << Symbols << true;
        QTest::newRow("each class, length equal to the classes in use")
            << QList<QByteArray>{"--each-class", "-l", "4", "-x", ""} << QByteArray() << true;
        QTest::newRow("each class, a switched-off class is not in use")
            << QList<QByteArray>{"--each-class", "-l", "2", "--no-upper"} << Symbols << true;
        QTest::newRow("each class, a fully excluded class is not in use")
            << QList<QByteArray>{"--each-class", "-l2", "--no-symbols", "-x", "0123456789"}
            << QByteArray("0123456789") << true;
    }

    void lookalikesAndEachClass()
    {
        QFETCH(QList<QByteArray>, arguments);

        const auto parsed = ParseCommandLine(ToArguments(arguments));
        if (const auto* error = std::get_if<UsageError>(&parsed))
            QFAIL(error->Message.c_str());
        const GenCommand& command = std::get<GenCommand>(parsed);
        QTEST(QByteArray::fromStdString(command.Settings.ExcludedChars), "excluded");
        QTEST(command.EachClass, "eachClass");
    }

    void rejected_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QByteArray>("message");

        QTest::newRow("length 0") << QList<QByteArray>{"-l", "0"}
            << QByteArray("invalid length '0': give a whole number from 1 to 1000000");
        QTest::newRow("length over the limit") << QList<QByteArray>{"-l", "1000001"}
            << QByteArray("invalid length '1000001': give a whole number from 1 to 1000000");
        QTest::newRow("length with trailing junk") << QList<QByteArray>{"--length=8x"}
            << QByteArray("invalid length '8x': give a whole number from 1 to 1000000");
        QTest::newRow("length with a sign") << QList<QByteArray>{"-l+8"}
            << QByteArray("invalid length '+8': give a whole number from 1 to 1000000");
        QTest::newRow("negative count") << QList<QByteArray>{"-n", "-1"}
            << QByteArray("invalid count '-1': give a whole number from 1 to 4294967295");
        QTest::newRow("count beyond 32 bits") << QList<QByteArray>{"-n", "4294967296"}
            << QByteArray("invalid count '4294967296': give a whole number from 1 to 4294967295");
        QTest::newRow("count beyond 64 bits") << QList<QByteArray>{"-n", "99999999999999999999999"}
            << QByteArray("invalid count '99999999999999999999999': give a whole number from 1 to 4294967295");
        QTest::newRow("empty count") << QList<QByteArray>{"--count="}
            << QByteArray("invalid count '': give a whole number from 1 to 4294967295");
        QTest::newRow("missing value") << QList<QByteArray>{"-n"}
            << QByteArray("option '--count' requires an argument");
        QTest::newRow("unknown long option") << QList<QByteArray>{"--colour"}
            << QByteArray("unrecognized option '--colour'");
        QTest::newRow("ambiguous abbreviation") << QList<QByteArray>{"--no-"}
            << QByteArray("option '--no-' is ambiguous; possibilities: '--no-digits' '--no-upper' "
                          "'--no-lower' '--no-symbols' '--no-more-digits' '--no-lookalike'");
        QTest::newRow("switch given a value") << QList<QByteArray>{"--crlf=yes"}
            << QByteArray("option '--crlf' doesn't allow an argument");
        QTest::newRow("unknown short option") << QList<QByteArray>{"-q"}
            << QByteArray("invalid option -- 'q'");
        QTest::newRow("stray argument") << QList<QByteArray>{"-n", "3", "abc"}
            << QByteArray("unexpected argument 'abc'");
        QTest::newRow("a lone dash") << QList<QByteArray>{"-"} << QByteArray("unexpected argument '-'");
        QTest::newRow("an option after --") << QList<QByteArray>{"--", "-l", "5"}
            << QByteArray("unexpected argument '-l'");
        QTest::newRow("pattern outside code page 932") << QList<QByteArray>{"-p", "XXé"}
            << QByteArray("the pattern: 'é' (U+00E9) is not a code page 932 character");
        QTest::newRow("emoji among the excluded characters") << QList<QByteArray>{"-x", "ab😀"}
            << QByteArray("the excluded characters: '😀' (U+1F600) is not a code page 932 character");
        QTest::newRow("bytes that are not UTF-8") << QList<QByteArray>{"-x", "a\xFF"}
            << QByteArray("the excluded characters: byte 0xFF is not UTF-8");
        QTest::newRow("a line break in the pattern") << QList<QByteArray>{"-p", "XX\nxx"}
            << QByteArray("the pattern cannot hold a line break");
        QTest::newRow("--each-class with a pattern") << QList<QByteArray>{"--each-class", "-p", "XX"}
            << QByteArray("--each-class works in length mode only, not with --pattern");
        QTest::newRow("--each-class, four classes in three characters")
            << QList<QByteArray>{"-l", "3", "-x", "", "--each-class"}
            << QByteArray("--each-class needs a length of at least 4, one character for each class in use; the length is 3");
        QTest::newRow("--each-class, the usual three classes in two characters")
            << QList<QByteArray>{"--each-class", "-l2"}
            << QByteArray("--each-class needs a length of at least 3, one character for each class in use; the length is 2");
        QTest::newRow("--each-class: the further digit copies keep the digits in use")
            << QList<QByteArray>{"--each-class", "-l2", "--no-digits"}
            << QByteArray("--each-class needs a length of at least 3, one character for each class in use; the length is 2");

        // The converter writes these as look-alikes; the text that came back would not be
        // the one typed.
        QTest::newRow("yen sign, shown for the backslash") << QList<QByteArray>{"-p", "¥-‾-¢"}
            << QByteArray("the pattern: '¥' (U+00A5) is not a code page 932 character; "
                          "Japanese fonts show 0x5C, the backslash '\\', as ¥");
        QTest::newRow("overline") << QList<QByteArray>{"-x", "a‾"}
            << QByteArray("the excluded characters: '‾' (U+203E) is not a code page 932 character; "
                          "code page 932 has the look-alike '￣' (U+FFE3)");
        QTest::newRow("minus sign, after held characters") << QList<QByteArray>{"-p", "ド0−"}
            << QByteArray("the pattern: '−' (U+2212) is not a code page 932 character; "
                          "code page 932 has the look-alike '－' (U+FF0D)");
        QTest::newRow("wave dash") << QList<QByteArray>{"-p", "〜"}
            << QByteArray("the pattern: '〜' (U+301C) is not a code page 932 character; "
                          "code page 932 has the look-alike '～' (U+FF5E)");
        QTest::newRow("double vertical line") << QList<QByteArray>{"-p", "‖"}
            << QByteArray("the pattern: '‖' (U+2016) is not a code page 932 character; "
                          "code page 932 has the look-alike '∥' (U+2225)");
        QTest::newRow("em dash") << QList<QByteArray>{"-p", "X—X"}
            << QByteArray("the pattern: '—' (U+2014) is not a code page 932 character; "
                          "code page 932 has the look-alike '―' (U+2015)");
        QTest::newRow("cent sign") << QList<QByteArray>{"-p", "¢"}
            << QByteArray("the pattern: '¢' (U+00A2) is not a code page 932 character; "
                          "code page 932 has the look-alike '￠' (U+FFE0)");
        QTest::newRow("pound sign") << QList<QByteArray>{"-p", "£"}
            << QByteArray("the pattern: '£' (U+00A3) is not a code page 932 character; "
                          "code page 932 has the look-alike '￡' (U+FFE1)");
        QTest::newRow("not sign") << QList<QByteArray>{"-x", "¬"}
            << QByteArray("the excluded characters: '¬' (U+00AC) is not a code page 932 character; "
                          "code page 932 has the look-alike '￢' (U+FFE2)");

        // Control characters and stray bytes are shown as escapes, never sent raw.
        QTest::newRow("a terminal title sequence") << QList<QByteArray>{"\x1B]0;pwned\a"}
            << QByteArray("unexpected argument $'\\033'']0;pwned'$'\\a'");
        QTest::newRow("carriage return and line break in a number")
            << QList<QByteArray>{"-n", "5\r\nrm"}
            << QByteArray("invalid count '5'$'\\r\\n''rm': give a whole number from 1 to 4294967295");
        QTest::newRow("a byte that is not UTF-8 in an option name") << QList<QByteArray>{"--x\x80"}
            << QByteArray("unrecognized option '--x'$'\\200'");
        QTest::newRow("a C1 control outside code page 932") << QList<QByteArray>{"-p", "X\xC2\x9B" "31m"}
            << QByteArray("the pattern: $'\\302\\233' (U+009B) is not a code page 932 character");
    }

    void rejected()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QByteArray, message);

        const auto parsed = ParseCommandLine(ToArguments(arguments));
        QVERIFY(std::holds_alternative<UsageError>(parsed));
        QCOMPARE(QByteArray::fromStdString(std::get<UsageError>(parsed).Message), message);
    }
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
