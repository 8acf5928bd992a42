// voxtane-gen's messages in Japanese, in the words of the window and of docs/glossary.md.
// The --help lines keep to 80 columns with each Japanese character two columns wide, and
// end only after a full stop, a comma or a closing bracket, or beside an ASCII word.
#include "Catalogue.h"

namespace voxtane {

namespace {

// The texts are UTF-8, and every byte of a multi-byte character is 0x80 or above. No such byte is
// taken for a '{' by FillPlaceholders, so the Japanese characters pass through it untouched.
constexpr std::string_view Texts(MessageId id)
{
    switch (id) {
    case MessageId::Help:
        return R"(使い方: voxtane-gen [オプション]...
ランダムな文字列を 1 行に 1 つずつ出力します。パスワード、キー、認証コード、
テストデータなどに使えます。
文字列の作り方は、桁指定方式（既定）とパターン方式（-p）の 2 つです。
{1}
  -l, --length N        1 つの文字列の桁数。1～1000000（既定値 8）
  -n, --count N         回数（出力する文字列の数）。1～4294967295（既定値 10）
  -p, --pattern TEXT    パターン方式にして、TEXT の形の文字列を作ります。
                        TEXT の中の 0 は数字に、X はアルファベット大文字に、
                        x はアルファベット小文字に、
                        H は数字かアルファベット大文字に、
                        h は数字かアルファベット小文字に置き換わり、
                        ほかの文字はそのまま残ります
      --no-digits       数字 0～9 を、追加の 3 組の数字も含めて使いません
      --no-upper        アルファベット大文字 A～Z を使いません
      --no-lower        アルファベット小文字 a～z を使いません
      --no-symbols      31 文字の記号を使いません:
                        -_@*+/.,<>[]{}`:;\"!#$%&'()=~^|
      --no-more-digits  「数字比率を高めに」をオフにします。
                        数字 1 文字をアルファベット 1 文字の 4 倍出やすくする、
                        追加の 3 組の数字を使いません
  -x, --exclude TEXT    除外文字（乱数で選ばない文字）を TEXT にします。
                        どちらの方式でも有効です。既定値は 31 文字の記号です。
                        パターンに書いた文字は、除外文字でも出力されます。
                        何も除外しないときは、--exclude= と指定します
      --no-lookalike    形の紛らわしい文字 B 8 G 6 I 1 l | 0 O Q D S 5 Z 2 を、
                        -x の文字または既定の除外文字に加えて除外します。
                        どちらの方式でも有効です
      --each-class      桁指定方式でのみ使えます。
                        どの文字列にも、使う文字種を 1 文字以上ずつ含めます。
                        使う文字種とは、数字、アルファベット大文字、
                        アルファベット小文字、記号のうち、--no- で外しておらず、
                        除外したあとも文字が残るものです。
                        桁数は、使う文字種の数以上にしてください。
                        条件を満たさない文字列は全体を引き直すので、
                        特定の位置の文字種が決め打ちされることはありません
      --crlf            行末を LF ではなく CR LF にします
      --strength        1 文字列の強度をビット数で表示して終了します。
                        ほかのオプションで指定した設定での強度です。
                        また、--each-class と併用したときは、
                        条件を満たす文字列についての正確な強度を表示します
      --help            このヘルプを表示して終了します
      --version         バージョンを表示して終了します

--no-digits から --no-more-digits までと --length は、
パターン方式では効果がありません。

{2}
例:
  voxtane-gen -l 12 --exclude= --each-class -n 5
                        数字、アルファベット大文字、アルファベット小文字、
                        記号をそれぞれ 1 文字以上含む 12 桁の文字列を 5 個
  voxtane-gen -l 16 --no-lookalike
                        紛らわしい文字を含まない 16 桁の文字列を 10 個
{3}
終了ステータス:
  0 正常終了。
  1 生成の断念。使える文字が残っていない位置があったか、
    100001 個続けて --each-class の条件を満たさなかった場合です。
    それまでに作った文字列は出力済みです。
  2 使い方の誤り。
  3 出力の書き込みの失敗。
  4 乱数の生成の失敗。それまでに作った文字列は出力済みです。
)";
    // Fills {1}. Like every inserted help text, it ends in a newline.
    case MessageId::HelpSourcePosix:
        return "文字はすべて、暗号論的に安全な乱数生成器から選びます。乱数生成器は、\n"
               "OS の乱数源から鍵を得た、OpenSSL の libcrypto による AES-256-CTR です。\n";
    case MessageId::HelpSourceWindows:
        return "文字はすべて、暗号論的に安全な乱数生成器から選びます。乱数生成器は、\n"
               "Windows の既定の乱数生成器 BCryptGenRandom です。\n";
    // Fills {2}. Unlike the English POSIX text, it names the yen sign's code point, U+00A5, as the
    // example of a refused character.
    case MessageId::HelpTextsPosix:
        return "引数の文字列は UTF-8 で渡します。使えるのは CP932 にある文字だけです。\n"
               "円記号 ¥（U+00A5）など CP932 にない文字は、\n"
               "CP932 に似た文字があっても受け付けません。\n"
               "メッセージの言語は、LANGUAGE に並べた言語のうち最初の ja か en です。\n"
               "どちらもなければ、メッセージのロケールが ja なら日本語、それ以外は英語です。\n"
               "ただし、メッセージのロケールが C か POSIX のとき、\n"
               "ロケールがインストールされていないとき、\n"
               "文字コードが UTF-8 でないときは、英語になります。\n";
    case MessageId::HelpTextsWindows:
        return "引数の文字列は、コンソールのコードページにかかわらず Unicode で読みます。\n"
               "使えるのは CP932 にある文字だけです。\n"
               "円記号 ¥（U+00A5）など CP932 にない文字は、\n"
               "CP932 に似た文字があっても受け付けません。\n"
               "メッセージは、Windows の表示言語が日本語のときは日本語、\n"
               "それ以外のときは英語です。\n";
    // The leading newline gives the blank line that sets the Windows notes apart from the examples
    // above.
    case MessageId::HelpNotesWindows:
        return "\n"
               "コンソールでは、どのコードページでも文字列がそのまま表示されます。\n"
               "ファイルやパイプへは UTF-8 で、Linux と同じバイトを出力します。\n"
               "行末は、--crlf で CR LF にできます。\n"
               "Ctrl+C、Ctrl+Break、コンソールを閉じる操作のどれかで止めると、\n"
               "最後の完全な行まで書いてから終了します。終了ステータスは、\n"
               "そのように止めたほかのプログラムと同じく 0xC000013A です。\n"
               "2 度目の Ctrl+C か Ctrl+Break では、すぐに終了します。\n";

    case MessageId::UsageHint: return "詳しくは 'voxtane-gen --help' を実行してください。";
    case MessageId::UnrecognizedOption: return "認識できないオプション {1} です";
    case MessageId::AmbiguousOption: return "オプション {1} は曖昧です。候補:{2}";
    case MessageId::InvalidShortOption: return "無効なオプション -- {1}";
    case MessageId::OptionTakesNoValue: return "オプション {1} は値を取りません";
    case MessageId::OptionNeedsValue: return "オプション {1} には値が必要です";
    // {1} and {3} each appear twice. Every occurrence is replaced, so the caller passes three
    // arguments, as it does for English.
    case MessageId::EmptiedValue:
        return "オプション {1} の次の引数 {2} がオプションとして読めるため、{1} の値としては受け付けません。"
               "シェルが空の引数を捨てた可能性があります。"
               "空の値は「{3}」と書き、- で始まる値も「{3}」の直後に続けて、1 つの引数で指定してください。";
    case MessageId::UnexpectedArgument: return "余分な引数 {1} があります";
    // The upper bound arrives as {2}, so this text and the English one show the same limit.
    case MessageId::InvalidLength: return "桁数 {1} は使えません。1～{2} の整数を指定してください。";
    case MessageId::InvalidCount: return "回数 {1} は使えません。1～{2} の整数を指定してください。";
    case MessageId::PatternLineBreak: return "パターンに改行は含められません";
    case MessageId::EachClassWithPattern: return "--each-class は桁指定方式でのみ使えます。--pattern とは併用できません。";
    case MessageId::EachClassTooShort:
        // The adjacent literals join. {1} then {2} keep the English meanings, so both languages
        // take the same arguments.
        return "--each-class では使う文字種ごとに 1 文字が必要なので、桁数は {1} 以上にしてください"
               "（指定された桁数は {2}）";

    case MessageId::ValueLength: return "桁数";
    case MessageId::ValueCount: return "回数";
    case MessageId::ValuePattern: return "パターン";
    case MessageId::ValueExcluded: return "除外文字";
    // Here the number {1} comes before the noun, while English puts it after.
    case MessageId::ArgumentAt: return "{1} 番目の引数";

    case MessageId::UnpairedSurrogate: return "{1}: 対になっていないサロゲート {2} は文字ではありません";
    case MessageId::NotAllCodePage932: return "{1}: CP932 にない文字が含まれています";
    case MessageId::NotUtf8: return "{1}: バイト {2} は UTF-8 ではありません";
    case MessageId::NotCodePage932: return "{1}: {2}（{3}）は CP932 にない文字です";
    case MessageId::NotCodePage932Yen:
        return "{1}: {2}（{3}）は CP932 にない文字です。"
               "Windows の日本語フォントでは、バックスラッシュ '\\'（0x5C）が \xC2\xA5 の形で表示されます。";
    case MessageId::NotCodePage932LookAlike:
        return "{1}: {2}（{3}）は CP932 にない文字です。CP932 で同じバイトに当たる文字 '{4}'（{5}）なら使えます。";

    case MessageId::GaveUp:
        return "使える文字が残っていない位置があるため、生成を断念しました。それまでに作った文字列は出力済みです。";
    // The two literals join, and {1} takes the run of strings drawn in a row.
    case MessageId::EachClassGaveUp:
        return "--each-class の条件を満たせないため、生成を断念しました。"
               "{1} 個続けて、どれかの文字種が欠けた文字列になりました。";
    case MessageId::WriteError: return "書き込みエラー: {1}";
    case MessageId::WindowsErrorWords: return "{1}（Windows のエラー {2}）";
    case MessageId::WindowsError: return "Windows のエラー {1}";

    case MessageId::ShannonEntropy: return "シャノンエントロピー";
    case MessageId::MinEntropy: return "最小エントロピー";
    // The strength lines keep their trailing newline, as in English, unlike the error texts.
    case MessageId::StrengthPerString: return "{1}: 1 文字列あたり {2} ビット\n";
    case MessageId::StrengthPerCharacter: return "{1}: 1 文字列あたり {2} ビット、1 文字あたり {3} ビット\n";
    case MessageId::StrengthFromPlaceholders: return "{1}: 1 文字列あたり {2} ビット（置き換わる文字 {3} 個分）\n";
    case MessageId::NothingAcceptable:
        return "使える文字が 1 つも残っていない位置があるので、文字列を作れません。\n";

    case MessageId::RandomSourceFailed: return "乱数を生成できませんでした: {1}";
    }
    // A case missing from the switch returns this empty text, which the static_assert below
    // rejects.
    return {};
}

// Runs HasEveryText at compile time, so a MessageId without a Japanese text stops the build.
static_assert(HasEveryText(Texts), "a Japanese message is missing");

} // namespace

// The file's only export. Texts has internal linkage, which keeps it apart from English.cpp's
// function of the same name.
std::string_view JapaneseText(MessageId id)
{
    return Texts(id);
}

} // namespace voxtane
