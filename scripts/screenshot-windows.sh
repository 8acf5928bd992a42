#!/bin/sh
# screenshot-windows.sh [output.png]: the Windows window after one run with the default
# settings, taken under Wine (with the build's font substitutes) on an X server of its own.
# Needs build-win/ (./scripts/test.sh makes it).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs/screenshot-windows.png}
case $out in /*) ;; *) out=$(pwd)/$out ;; esac
if [ "${VOXTANE_SCREENSHOT_INNER:-}" != 1 ]; then
    VOXTANE_SCREENSHOT_INNER=1 exec sh "$root/tests/support/with-xvfb.sh" \
        sh "$root/tests/support/with-openbox.sh" sh "$0" "$out"
fi

sh "$root/cmake/wine-run.sh" "$root/build-win/wineprefix" "$root/build-win/app/win32/voxtane.exe" &
app=$!
trap 'kill $app 2>/dev/null || true' EXIT
window=""
for _ in $(seq 1 150); do
    window=$(xdotool search --name '^Voxtane$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "screenshot-windows.sh: no window" >&2; exit 1; }
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 1
xdotool key --window "$window" Return
sleep 1
xwd -id "$window" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$out"
echo "$out"
