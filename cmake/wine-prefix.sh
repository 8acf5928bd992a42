#!/bin/sh
# wine-prefix.sh <prefix>: makes the build's private Wine prefix once, and maps the
# Japanese fonts the window asks for to the IPA fonts Debian has.
set -eu
WINEPREFIX=$1
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i
fi

# regedit reads UTF-16 files whatever the locale; the command line of `wine reg` would
# pass the Japanese names through the Unix locale, which may be C.
reg=$WINEPREFIX/voxtane-fonts.reg
printf '%s\r\n' \
    'Windows Registry Editor Version 5.00' '' \
    '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]' \
    '"ＭＳ ゴシック"="IPAGothic"' \
    '"ＭＳ Ｐゴシック"="IPAPGothic"' |
    { printf '\377\376'; iconv -f UTF-8 -t UTF-16LE; } >"$reg"
wine regedit /S "$(winepath -w "$reg")"
wineserver -w

# The registry keeps the names as UTF-16 escapes.
grep -qF '"\xff2d\xff33 \x30b4\x30b7\x30c3\x30af"="IPAGothic"' "$WINEPREFIX/system.reg"
grep -qF '"\xff2d\xff33 \xff30\x30b4\x30b7\x30c3\x30af"="IPAPGothic"' "$WINEPREFIX/system.reg"

# A server that outlives each program by a while serves the tests that follow one another,
# and no test starts while the last one's server is shutting down (Wine then fails with
# "recvmsg: Connection reset by peer").
wineserver -p30 </dev/null >/dev/null 2>&1
