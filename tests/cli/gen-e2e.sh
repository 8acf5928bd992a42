#!/bin/sh
# gen-e2e.sh <linux|windows> <command...>: runs the built voxtane-gen from a shell, as a
# user or a script would, through the command given (the program itself, or Wine running
# voxtane-gen.exe), and checks its output bytes, messages and exit statuses. The same table
# serves both builds: a script must get the same bytes from either.
set -u
system=$1; shift
# Wine reads the arguments, and the test its texts, as UTF-8.
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run <name> <expected status> <arguments...>: the output in $work/out, messages in $work/err.
run() {
    name=$1 expected=$2; shift 2
    "$@" >"$work/out" 2>"$work/err" </dev/null
    status=$?
    [ "$status" -eq "$expected" ] || fail "$name: status $status, expected $expected; $(cat "$work/err")"
}

# The command as a program of its own, its words quoted as they came.
{
    echo '#!/bin/sh'
    printf 'exec'
    for word in "$@"; do
        printf " '%s'" "$(printf '%s' "$word" | sed "s/'/'\\\\''/g")"
    done
    echo ' "$@"'
} >"$work/gen"
chmod +x "$work/gen"
g() { "$work/gen" "$@"; }

# expect_lines <name> <count> <extended regular expression each line matches whole>
expect_lines() {
    lines=$(wc -l <"$work/out")
    [ "$lines" -eq "$2" ] || fail "$1: $lines lines, expected $2"
    bad=$(grep -cvE "^($3)\$" "$work/out")
    [ "$bad" -eq 0 ] || fail "$1: $bad lines do not match $3: $(head -3 "$work/out")"
    [ ! -s "$work/err" ] || fail "$1: unexpected message $(cat "$work/err")"
}

expect_err() {
    printf '%s\n' "$2" | cmp -s - "$work/err" || fail "$1: message $(cat "$work/err"), expected $2"
}

run "length and count" 0 g -l 20 -n 5
expect_lines "length and count" 5 '[0-9A-Za-z]{20}'

run "pattern" 0 g -p 'XX-xx-00-HH-hh' -n 4
expect_lines "pattern" 4 '[A-Z]{2}-[a-z]{2}-[0-9]{2}-[0-9A-Z]{2}-[0-9a-z]{2}'

# あ is E3 81 82 in UTF-8; the file holds those bytes, whatever the console's code page.
run "UTF-8 to a file" 0 g -p 'XX-あ-00' -n 2
expect_lines "UTF-8 to a file" 2 '[A-Z]{2}-あ-[0-9]{2}'
[ "$(od -An -tx1 -N6 "$work/out" | tr -d ' \n' | cut -c5-)" = "2de38182" ] ||
    fail "UTF-8 to a file: bytes $(od -An -tx1 -N8 "$work/out")"

run "Japanese literals" 0 g -p '漢字ｶﾅX' -n 3
expect_lines "Japanese literals" 3 '漢字ｶﾅ[A-Z]'

run "each class" 0 g -l 12 -n 3 --each-class
expect_lines "each class" 3 '[0-9A-Za-z]{12}'
[ "$(grep -E '[0-9]' "$work/out" | grep -E '[A-Z]' | grep -cE '[a-z]')" -eq 3 ] ||
    fail "each class: a line misses a class: $(cat "$work/out")"

run "CR LF" 0 g --crlf -n 2 -l 4
[ "$(od -An -c "$work/out" | tr -s ' ' | grep -o '\\r \\n' | wc -l)" -eq 2 ] ||
    fail "CR LF: $(od -An -c "$work/out")"

run "usage error" 2 g -l 0
expect_err "usage error" "voxtane-gen: invalid length '0': give a whole number from 1 to 1000000
Try 'voxtane-gen --help' for more information."

run "look-alike refused" 2 g -p '¥'
expect_err "look-alike refused" "voxtane-gen: the pattern: '¥' (U+00A5) is not a code page 932 character; Windows' Japanese fonts show 0x5C, the backslash '\\', as ¥
Try 'voxtane-gen --help' for more information."

run "control characters quoted" 2 g "$(printf 'a\033b')"
expect_err "control characters quoted" "voxtane-gen: unexpected argument 'a'\$'\\033''b'
Try 'voxtane-gen --help' for more information."

# Windows PowerShell 5.1 drops the '' of "-x '' --each-class": the option must not become the text.
run "an emptied value" 2 g -l 12 -x --each-class
expect_err "an emptied value" "voxtane-gen: option '--exclude' would take the next argument '--each-class' as its value: a shell probably dropped an empty argument; write --exclude= for an empty value, and a value that begins with - right after --exclude=, in the same argument
Try 'voxtane-gen --help' for more information."
# An unquoted empty variable vanishes in every shell: the length must not become the text.
EXCL=
# shellcheck disable=SC2086
run "an emptied variable" 2 g -x $EXCL -l16 -n 3
expect_err "an emptied variable" "voxtane-gen: option '--exclude' would take the next argument '-l16' as its value: a shell probably dropped an empty argument; write --exclude= for an empty value, and a value that begins with - right after --exclude=, in the same argument
Try 'voxtane-gen --help' for more information."

run "give-up" 1 g --no-digits --no-upper --no-lower --no-more-digits
expect_err "give-up" "voxtane-gen: gave up: some position has no acceptable character left; the strings made before it are printed"

# A reader that stops after one line: the program ends at once, quietly.
g -n 4294967295 2>"$work/err" </dev/null | head -1 >"$work/out"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "closed pipe: $(wc -l <"$work/out") lines"
[ ! -s "$work/err" ] || fail "closed pipe: message $(cat "$work/err")"

g -n 100000 >/dev/full 2>"$work/err" </dev/null
status=$?
[ "$status" -eq 3 ] || fail "full device: status $status"
expect_err "full device" "voxtane-gen: write error: No space left on device"

# An output opened for reading only.
: >"$work/readonly"
g -n 3 1<"$work/readonly" 2>"$work/err" </dev/null
status=$?
[ "$status" -eq 3 ] || fail "read-only output: status $status"
expect_err "read-only output" "voxtane-gen: write error: Bad file descriptor"

# The draw path asked for by VOXTANE_DRAW: lines as usual from each, and a path the
# processor lacks, or a name that is none, said on stderr, the best path taken instead.
for path in portable avx2 avx512; do
    run "draw path $path" 0 env VOXTANE_DRAW=$path "$work/gen" -l 20 -n 5
    if [ -s "$work/err" ]; then
        expect_err "draw path $path" \
            "voxtane-gen: VOXTANE_DRAW=$path: this processor has no such draw path; taking $(sed -n 's/.*taking //p' "$work/err")"
        : >"$work/err"
    fi
    expect_lines "draw path $path" 5 '[0-9A-Za-z]{20}'
done
run "unknown draw path" 0 env VOXTANE_DRAW=fast "$work/gen" -l 20 -n 5
grep -qE '^voxtane-gen: VOXTANE_DRAW=fast: not a draw path \(portable, avx2 or avx512\); taking (portable|avx2|avx512)$' "$work/err" ||
    fail "unknown draw path: message $(cat "$work/err")"
[ "$(wc -l <"$work/out")" -eq 5 ] || fail "unknown draw path: $(wc -l <"$work/out") lines"
# A name beyond ASCII is shown as its UTF-8 bytes on both systems (Windows reads it as UTF-16).
run "draw path beyond ASCII" 0 env VOXTANE_DRAW=é "$work/gen" -l 20 -n 5
grep -qE '^voxtane-gen: VOXTANE_DRAW=\\xC3\\xA9: not a draw path \(portable, avx2 or avx512\); taking (portable|avx2|avx512)$' "$work/err" ||
    fail "draw path beyond ASCII: message $(cat "$work/err")"

run "help" 0 g --help
# An empty value in the one form every shell passes on.
grep -qF -- "--exclude= excludes nothing" "$work/out" || fail "help: no --exclude="
! grep -qE "''|\"\"" "$work/out" || fail "help: an empty argument quoted"
if [ "$system" = windows ]; then
    grep -qF "exit status 0xC000013A" "$work/out" || fail "help: the Ctrl+C status is not named"
else
    ! grep -q "0xC000013A" "$work/out" || fail "help: the Windows note on Linux"
fi

# A Japanese user, the locale named by LANG alone (on Windows, Wine takes its display
# language from it): Japanese messages with the statuses of an English run. The each-class
# give-up cannot be forced with real random draws; the in-process tests show it.
ja() { env -u LC_ALL -u LANGUAGE LC_MESSAGES= LANG=ja_JP.UTF-8 "$work/gen" "$@"; }
no_japanese() { [ "$(tr -d '\000-\177' <"$1" | wc -c)" -eq 0 ]; }

# The option lines of a help, as the completion script reads them.
option_lines() { grep -oE '^ +(-[[:alnum:]], )?--[[:alnum:]-]+( [A-Z]+)?' "$1"; }
g --help >"$work/english" </dev/null
run "Japanese help" 0 ja --help
grep -q '^使い方: voxtane-gen \[オプション\]' "$work/out" || fail "Japanese help: $(head -2 "$work/out")"
[ "$(option_lines "$work/out")" = "$(option_lines "$work/english")" ] ||
    fail "Japanese help: options $(option_lines "$work/out" | xargs)"

run "English help under LC_ALL=C" 0 env LC_ALL=C LANG=ja_JP.UTF-8 "$work/gen" --help
no_japanese "$work/out" || fail "English help under LC_ALL=C: $(tr -d '\000-\177' <"$work/out" | head -c 60)"

run "Japanese usage error" 2 ja -l 0
expect_err "Japanese usage error" "voxtane-gen: 桁数 '0' は使えません。1～1000000 の整数を指定してください。
詳しくは 'voxtane-gen --help' を実行してください。"

run "Japanese give-up" 1 ja --no-digits --no-upper --no-lower
expect_err "Japanese give-up" "voxtane-gen: 使える文字が残っていない位置があるため、生成を断念しました。それまでに作った文字列は出力済みです。"

# The system's reason in the user's language too: the C library's, Windows' own.
ja -n 100000 >/dev/full 2>"$work/err" </dev/null
status=$?
[ "$status" -eq 3 ] || fail "Japanese full device: status $status"
case $system in
    windows) grep -q '^voxtane-gen: 書き込みエラー: ' "$work/err" && ! grep -q 'No space' "$work/err" ;;
    *) expect_err "Japanese full device" "voxtane-gen: 書き込みエラー: デバイスに空き領域がありません" ;;
esac || fail "Japanese full device: message $(cat "$work/err")"

# On a console, through WriteConsoleW: script gives Wine a terminal, which Wine makes the
# program's console, and the terminal shows the console's characters as UTF-8.
if [ "$system" = windows ]; then
    env -u LC_ALL -u LANGUAGE LC_MESSAGES= LANG=ja_JP.UTF-8 script -qec "'$work/gen' --help" /dev/null \
        >"$work/out" 2>"$work/err" </dev/null
    grep -q '使い方: voxtane-gen \[オプション\]\.\.\.' "$work/out" ||
        fail "Japanese help on a console: $(head -c 200 "$work/out" | od -An -c | head -3)"
    env LC_ALL=C.UTF-8 script -qec "'$work/gen' --help" /dev/null >"$work/out" 2>"$work/err" </dev/null
    grep -q 'Usage: voxtane-gen \[OPTION\]' "$work/out" && no_japanese "$work/out" ||
        fail "English help on a console: $(head -c 200 "$work/out")"
fi

[ "$failures" -eq 0 ] || exit 1
echo "all cases passed"
