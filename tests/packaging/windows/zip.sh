#!/bin/sh
# The zip unpacked into a fresh folder: the files a user expects, texts with Windows line
# ends, the READMEs in both languages, both programs running from there, and nothing
# written outside the folder.
#   zip.sh <work folder> <zip> <window: yes|no> <source folder>
set -u
work=$1 zip=$2 window=$3 sources=$4
. "$(dirname "$0")/session.sh"

session_start "$work/wineprefix"
name=$(basename "$zip" .zip)
unpacked=$work/unpacked
rm -rf "$unpacked"
mkdir -p "$unpacked"
if ! (cd "$unpacked" && cmake -E tar xf "$zip"); then
    fail "could not unpack $zip"
    session_end
    exit 1
fi
dir=$unpacked/$name

expected="LICENSE.txt README-ja.txt README.txt THIRD-PARTY-NOTICES.txt voxtane-gen.exe"
[ "$window" = yes ] && expected="$expected voxtane.exe"
expected=$(printf '%s\n' $expected | LC_ALL=C sort)
found=$(cd "$unpacked" && find . ! -type d | sed "s|^\./$name/||" | LC_ALL=C sort)
if [ "$found" = "$expected" ]; then
    pass "the zip holds $name/ with $(echo $expected)"
else
    fail "the zip holds '$(echo $found)', not $name/ with '$(echo $expected)'"
fi

for text in README.txt README-ja.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    lines=$(grep -c '' "$dir/$text")
    crlf=$(grep -c "$(printf '\r')\$" "$dir/$text")
    if [ "$lines" -gt 0 ] && [ "$crlf" -eq "$lines" ]; then
        pass "$text ends every line with CR LF"
    else
        fail "$text: $crlf of $lines lines end with CR LF"
    fi
done

# The READMEs start with a byte order mark, so that every Notepad reads them as UTF-8, and
# each is its Markdown source in full.
for pair in README.txt:README.md README-ja.txt:README.ja.md; do
    text=${pair%%:*} source=${pair#*:}
    bom=$(od -An -tx1 -N3 "$dir/$text" | tr -d ' ')
    if [ "$bom" = efbbbf ]; then pass "$text starts with a byte order mark"; else fail "$text starts with '$bom'"; fi
    if [ "$(grep -c '' "$dir/$text")" -eq "$(grep -c '' "$sources/$source")" ] &&
       grep -qF "$(head -n 1 "$sources/$source")" "$dir/$text"; then
        pass "$text holds $source"
    else
        fail "$text does not hold $source"
    fi
done

marker=$work/marker
touch "$marker"
sleep 1
check_gen "unpacked voxtane-gen" "$(winepath -w "$dir/voxtane-gen.exe" 2>/dev/null)"
if [ "$window" = yes ]; then
    check_window "$(winepath -w "$dir/voxtane.exe" 2>/dev/null)"
else
    skip "no voxtane.exe in this build: the window is not checked"
fi
wineserver -w
written=$(find "$(winepath -u 'C:\' 2>/dev/null)" "$unpacked" -newer "$marker" ! -type d 2>/dev/null)
if [ -z "$written" ]; then
    pass "the programs wrote no file"
else
    fail "the programs wrote:"; printf '%s\n' "$written"
fi

session_end
