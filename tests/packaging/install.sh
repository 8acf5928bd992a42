#!/bin/sh
# Installs the build under /usr in a temporary DESTDIR and checks what a package manager and
# a desktop see there: the file list, the menu entry and the metainfo under their
# validators, the icon's sizes, the manual pages, and the installed voxtane-gen at work.
#   install.sh <build folder> <expected file list>
set -u
build=$1 expected=$2
id=io.github.voxtane.Voxtane
here=$(cd "$(dirname "$0")" && pwd)

dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
usr=$dest/usr
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }

if ! DESTDIR=$dest cmake --install "$build" --prefix /usr >"$dest.log" 2>&1; then
    cat "$dest.log"; rm -f "$dest.log"
    echo "FAIL: cmake --install"
    exit 1
fi
rm -f "$dest.log"

# Every file the package needs, and nothing else: no test, no benchmark, no build file.
files=$(cd "$dest" && find . ! -type d | sed 's|^\.||' | LC_ALL=C sort)
if differences=$(printf '%s\n' "$files" | diff -u "$expected" -); then
    pass "the installed files"
else
    fail "the installed files differ from $expected:"; printf '%s\n' "$differences"
fi

# Hints (suggestions) may stay; errors and warnings may not.
report=$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1)
if [ $? -eq 0 ] && ! printf '%s\n' "$report" | grep -qE ': (error|warning):'; then
    pass "desktop-file-validate"
else
    fail "desktop-file-validate:"; printf '%s\n' "$report"
fi

# Pedantic notes and infos may stay; errors and warnings may not.
report=$(appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" 2>&1)
if [ $? -eq 0 ] && ! printf '%s\n' "$report" | grep -qE '^[EW]: '; then
    pass "appstreamcli validate"
else
    fail "appstreamcli validate:"; printf '%s\n' "$report"
fi

# Each PNG is as large as the folder it lies in says (the width and height of its header).
before=$failures
for png in "$usr"/share/icons/hicolor/*x*/apps/$id.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    set -- $(od -An -tu1 -j16 -N8 "$png")
    width=$(( ($1 << 24) | ($2 << 16) | ($3 << 8) | $4 ))
    height=$(( ($5 << 24) | ($6 << 16) | ($7 << 8) | $8 ))
    [ "${width}x$height" = "$folder" ] || fail "$folder icon is ${width}x$height"
done
[ "$failures" -eq "$before" ] && pass "the icon sizes"

# The pages, English and Japanese, render without a warning from man or groff.
for page in "$usr"/share/man/man1/*.1.gz "$usr"/share/man/ja/man1/*.1.gz; do
    name=${page#"$usr"/share/man/}
    report=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    if [ -z "$report" ]; then pass "$name renders"; else fail "$name:"; printf '%s\n' "$report"; fi
done

# Where they are installed, man-db sets the Japanese pages with groff's Japanese macros: they
# keep their captions, words and numbers with units whole at common terminal widths.
if python3 "$here/manpage_ja.py" "$usr"/share/man/ja/man1/*.1.gz; then
    pass "the Japanese pages keep their words whole"
else
    fail "the Japanese pages break words"
fi

# man -L ja finds the Japanese pages where they are installed.
for name in voxtane voxtane-gen; do
    found=$(LC_ALL=C.UTF-8 MANPATH="$usr/share/man" man -w -L ja "$name" 2>&1)
    if [ "$found" = "$usr/share/man/ja/man1/$name.1.gz" ]; then
        pass "man -L ja $name finds ja/man1/$name.1.gz"
    else
        fail "man -L ja $name finds '$found'"
    fi
done

# The installed program runs on its own: three strings of the default eight letters and digits.
output=$("$usr/bin/voxtane-gen" -n 3)
status=$?
lines=$(printf '%s\n' "$output" | grep -c '')
good=$(printf '%s\n' "$output" | grep -cE '^[0-9A-Za-z]{8}$')
if [ "$status" -eq 0 ] && [ "$lines" -eq 3 ] && [ "$good" -eq 3 ]; then
    pass "voxtane-gen -n 3"
else
    fail "voxtane-gen -n 3 gave status $status and:"; printf '%s\n' "$output"
fi

# The menu entry's command, found on PATH, opens the window under its own X server, and the
# window's X class is the one the entry names, so that docks match the two.
desktop=$usr/share/applications/$id.desktop
command=$(sed -n 's/^Exec=//p' "$desktop")
class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
if command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1; then
    title=$(env -u WAYLAND_DISPLAY PATH="$usr/bin:$PATH" QT_QPA_PLATFORM=xcb \
        sh "$here/../support/with-xvfb.sh" sh -c '
            $1 &
            window=$(timeout 20 xdotool search --sync --onlyvisible --class "^$2\$" | head -n 1)
            [ -n "$window" ] && xdotool getwindowname "$window"
            kill $!' sh "$command" "$class" 2>/dev/null)
    if [ "$title" = "Voxtane" ]; then
        pass "Exec=$command opens the window of class $class"
    else
        fail "Exec=$command opened no window of class '$class' (title: '$title')"
    fi
else
    echo "SKIP: Xvfb or xdotool is not installed"
fi

echo "$failures failed"
[ "$failures" -eq 0 ]
