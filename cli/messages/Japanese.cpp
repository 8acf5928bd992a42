// voxtane-gen's messages in Japanese, in the words of its Japanese manual page. The --help
// lines keep to 80 columns with each Japanese character two columns wide.
#include "Catalogue.h"
#include "StringGenerator.h"

namespace voxtane {

namespace {

constexpr std::string_view Texts(MessageId id)
{
    switch (id) {
    case MessageId::Help:
        return R"(使い方: voxtane-gen [オプション]...
ランダムな文字列を 1 行に 1 つずつ出力します。パスワード、キー、コード、
テストデータなどに使えます。
{1}
  -l, --length N        1 文字列あたりの文字数。1〜1000000（既定値 8）
  -n, --count N         出力する文字列の個数。1〜4294967295（既定値 10）
  -p, --pattern TEXT    パターン方式にして、各文字列を TEXT の形で作ります。
                        TEXT の中の 0 は数字、X は英大文字、x は英小文字、H は
                        数字または英大文字、h は数字または英小文字に置き換わり、
                        それ以外の文字はそのまま残ります
      --no-digits       数字 0-9 を、追加の 3 組も含めて使いません
      --no-upper        英大文字 A-Z を使いません
      --no-lower        英小文字 a-z を使いません
      --no-symbols      31 文字の記号 -_@*+/.,<>[]{}`:;\"!#$%&'()=~^| を
                        使いません
      --no-more-digits  数字 1 文字の出やすさを英字 1 文字の 4 倍にするために
                        加えている、数字の追加 3 組を使いません
  -x, --exclude TEXT    TEXT の文字を、どちらの方式でも使いません（既定値は
                        31 文字の記号）。--exclude= とすると何も除外しません
      --no-lookalike    形の紛らわしい文字 B 8 G 6 I 1 l | 0 O Q D S 5 Z 2
                        も、-x の文字または既定の除外文字に加えて除外します。
                        どちらの方式でも働きます
      --each-class      桁指定方式のみ。使う文字種（数字、英大文字、英小文字、
                        記号のうち、有効で、除外したあとも文字が残るもの）を、
                        どの文字列にも 1 文字以上含めます。文字数は文字種の数
                        以上にしてください。条件を満たさない文字列は全体を
                        引き直すので、特定の位置の文字種が決め打ちされることは
                        ありません
      --crlf            行末を LF ではなく CR LF にします
      --strength        この設定での 1 文字列の強度をビット数で表示して終了
                        します。--each-class と併用すると、条件を満たす文字列
                        についての正確な強度を表示します
      --help            このヘルプを表示して終了します
      --version         バージョンを表示して終了します

--no-digits から --no-more-digits までと --length は、パターン方式では
使いません。
{2}
例:
  voxtane-gen -l 12 --exclude= --each-class -n 5
                        数字、英大文字、英小文字、記号を必ず 1 文字以上含む
                        12 文字の文字列を 5 個
  voxtane-gen -l 16 --no-lookalike
                        紛らわしい文字を含まない文字列を 10 個
{3}
終了ステータス: 0 正常終了。1 生成を断念しました（使える文字が残っていない
位置があったか、--each-class で 100001 個続けて条件を満たさなかった場合。
それまでに作った文字列は出力済みです）。2 使い方の誤り。3 出力を書き込め
ませんでした。4 乱数生成器から乱数を得られませんでした。
)";
    case MessageId::HelpSourcePosix:
        return "文字はすべて、暗号論的に安全な乱数生成器（OS の乱数源から鍵を得た、\n"
               "OpenSSL の libcrypto による AES-256-CTR の生成器）から選びます。\n";
    case MessageId::HelpSourceWindows:
        return "文字はすべて、暗号論的に安全な乱数生成器（Windows が推奨する乱数源\n"
               "BCryptGenRandom）から選びます。\n";
    case MessageId::HelpTextsPosix:
        return "引数の文字列は UTF-8 で渡します。使える文字は、Shift_JIS (CP932) に\n"
               "そのまま含まれる文字だけです。円記号をバックスラッシュにするように、\n"
               "似た文字に置き換えられてしまう文字は拒否します。\n"
               "メッセージは日本語のロケールで日本語になります。英語にするには\n"
               "LC_ALL=C を指定します。\n";
    case MessageId::HelpTextsWindows:
        return "引数の文字列は、コンソールのコードページにかかわらず Unicode で読みます。\n"
               "使える文字は、Shift_JIS (CP932) にそのまま含まれる文字だけです。円記号を\n"
               "バックスラッシュにするように、似た文字に置き換えられてしまう文字は拒否\n"
               "します。メッセージは Windows の表示言語が日本語のとき日本語になります。\n"
               "英語にするには、表示言語を日本語以外にします。\n";
    case MessageId::HelpNotesWindows:
        return "\n"
               "コンソールでは、どのコードページでも文字列がそのまま表示されます。ファイル\n"
               "やパイプへは UTF-8 で、Linux と同じバイトを出力します（--crlf で行末を\n"
               "CR LF にできます）。Ctrl+C、Ctrl+Break、コンソールを閉じる操作では、最後の\n"
               "完全な行を書いてから終了し、そのように止めたほかのプログラムと同じく終了\n"
               "ステータスは 0xC000013A です。2 度目の Ctrl+C か Ctrl+Break ではすぐに\n"
               "終了します。\n";

    case MessageId::UsageHint: return "詳しくは 'voxtane-gen --help' を実行してください。";
    case MessageId::UnrecognizedOption: return "認識できないオプション {1} です";
    case MessageId::AmbiguousOption: return "オプション {1} は曖昧です。候補:{2}";
    case MessageId::InvalidShortOption: return "無効なオプション -- {1}";
    case MessageId::OptionTakesNoValue: return "オプション {1} は引数を取りません";
    case MessageId::OptionNeedsValue: return "オプション {1} には引数が必要です";
    case MessageId::EmptiedValue:
        return "オプション {1} がオプション {2} を値として受け取ってしまいます。シェルが空の引数を落とした"
               "可能性があります。空の値は {3}、-- で始まるテキストは {3}TEXT の形で指定してください";
    case MessageId::UnexpectedArgument: return "余分な引数 {1} があります";
    case MessageId::InvalidLength: return "文字数 {1} は使えません。1〜{2} の整数を指定してください";
    case MessageId::InvalidCount: return "個数 {1} は使えません。1〜{2} の整数を指定してください";
    case MessageId::PatternLineBreak: return "パターンに改行は含められません";
    case MessageId::EachClassWithPattern: return "--each-class は桁指定方式でのみ使えます。--pattern とは併用できません";
    case MessageId::EachClassTooShort:
        return "--each-class では使う文字種ごとに 1 文字が必要なので、文字数は {1} 以上にしてください"
               "（指定された文字数は {2}）";

    case MessageId::ValueLength: return "文字数";
    case MessageId::ValueCount: return "個数";
    case MessageId::ValuePattern: return "パターン";
    case MessageId::ValueExcluded: return "除外文字";
    case MessageId::ArgumentAt: return "{1} 番目の引数";

    case MessageId::UnpairedSurrogate: return "{1}: 対になっていないサロゲート {2} は文字ではありません";
    case MessageId::NotAllCodePage932: return "{1}: Shift_JIS (CP932) で書けない部分があります";
    case MessageId::NotUtf8: return "{1}: バイト {2} は UTF-8 ではありません";
    case MessageId::NotCodePage932: return "{1}: {2}（{3}）は Shift_JIS (CP932) の文字ではありません";
    case MessageId::NotCodePage932Yen:
        return "{1}: {2}（{3}）は Shift_JIS (CP932) の文字ではありません。"
               "日本語フォントではバックスラッシュ '\\'（0x5C）が \xC2\xA5 の形で表示されます";
    case MessageId::NotCodePage932LookAlike:
        return "{1}: {2}（{3}）は Shift_JIS (CP932) の文字ではありません。似た文字 '{4}'（{5}）なら使えます";

    case MessageId::GaveUp: return GiveUpWarning;
    case MessageId::EachClassGaveUp:
        return "--each-class の条件を満たせませんでした。{1} 個続けて、どれかの文字種が欠けた文字列になりました";
    case MessageId::WriteError: return "書き込みエラー: {1}";
    case MessageId::WindowsErrorWords: return "{1}（Windows のエラー {2}）";
    case MessageId::WindowsError: return "Windows のエラー {1}";

    case MessageId::ShannonEntropy: return "シャノンエントロピー";
    case MessageId::MinEntropy: return "最小エントロピー";
    case MessageId::StrengthPerString: return "{1}: 1 文字列あたり {2} ビット\n";
    case MessageId::StrengthPerCharacter: return "{1}: 1 文字列あたり {2} ビット、1 文字あたり {3} ビット\n";
    case MessageId::StrengthFromPlaceholders: return "{1}: 1 文字列あたり {2} ビット（置き換わる文字 {3} 個分）\n";
    case MessageId::NothingAcceptable:
        return "使える文字がありません。使える文字が 1 つも残っていない位置があるので、文字列を作れません。\n";

    case MessageId::RandomSourceFailed: return "乱数生成器から乱数を得られませんでした: {1}";
    }
    return {};
}

static_assert(HasEveryText(Texts), "a Japanese message is missing");

} // namespace

std::string_view JapaneseText(MessageId id)
{
    return Texts(id);
}

} // namespace voxtane
