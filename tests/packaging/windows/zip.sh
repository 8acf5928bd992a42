#!/bin/sh
# The zip unpacked into a fresh folder: the files a user expects, texts with Windows line
# ends, both programs running from there, and nothing written outside the folder.
#   zip.sh <work folder> <zip> <window: yes|no>
set -u
work=$1 zip=$2 window=$3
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

expected="LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt voxtane-gen.exe"
[ "$window" = yes ] && expected="$expected voxtane.exe"
expected=$(printf '%s\n' $expected | LC_ALL=C sort)
found=$(cd "$unpacked" && find . ! -type d | sed "s|^\./$name/||" | LC_ALL=C sort)
if [ "$found" = "$expected" ]; then
    pass "the zip holds $name/ with $(echo $expected)"
else
    fail "the zip holds '$(echo $found)', not $name/ with '$(echo $expected)'"
fi

for text in README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    lines=$(grep -c '' "$dir/$text")
    crlf=$(grep -c "$(printf '\r')\$" "$dir/$text")
    if [ "$lines" -gt 0 ] && [ "$crlf" -eq "$lines" ]; then
        pass "$text ends every line with CR LF"
    else
        fail "$text: $crlf of $lines lines end with CR LF"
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
