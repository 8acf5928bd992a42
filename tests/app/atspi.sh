#!/bin/sh
# Reads the real window over the accessibility bus (AT-SPI), as a screen reader does, under
# its own X server and its own private session bus.
#   atspi.sh <path of voxtane>
# Exits 77 (skipped), saying why, when the tools are missing or the bus cannot start here.
set -eu
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# Debian's own Python, which has pyatspi, whatever python comes first on PATH.
python=/usr/bin/python3

skip() { echo "SKIP: $*"; exit 77; }

if [ -z "${VOXTANE_ATSPI_INNER:-}" ]; then
    for tool in Xvfb dbus-run-session dbus-send "$python"; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
    done
    "$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
    # A private runtime folder, as a desktop session would give the program and the buses.
    runtime=$(mktemp -d)
    status=0
    XDG_RUNTIME_DIR=$runtime VOXTANE_ATSPI_INNER=1 sh "$here/../support/with-xvfb.sh" \
        dbus-run-session -- sh "$0" "$@" || status=$?
    rm -rf "$runtime"
    exit "$status"
fi

# The session bus starts the accessibility bus on demand; without it nothing can be read.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 || skip "the accessibility bus does not start on this machine"

# On the X server above, even when started from a Wayland session.
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

"$python" "$here/atspi_names.py" "$pid"
