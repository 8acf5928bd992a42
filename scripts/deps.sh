#!/bin/sh
# deps.sh [package...]: installs the Debian packages Voxtane needs to build, test and run,
# and any packages named as arguments, when any is missing.
set -eu

# make runs the optimised build, which uses the Makefile generator to keep it working.
# qt6-wayland opens the window on a Wayland session that has no X server beside it; x11-utils
# gives xprop, which reads window titles as the window manager sees them.
# at-spi2-core, dbus-bin, dbus-x11 and python3-pyatspi let a test read the window as a screen
# reader does, over the accessibility bus.
# doctest-dev is the test framework of the plain C++ code. libssl-dev gives libcrypto, whose
# AES-256-CTR keystream is the random source on Linux.
# g++-mingw-w64-x86-64-posix cross-builds the Windows programs and wine/wine64 run their
# tests; msitools, wixl and icoutils make the Windows installer and icon, faketime holds
# wixl's clock at the commit's time and zip packs the Windows zip; openbox manages
# the windows of the Windows window tests under Xvfb; x11-apps and netpbm take the Windows
# window's screenshot (xwd, then PNG).
# librsvg2-bin renders the icon's sizes and help2man writes voxtane-gen's manual page at
# build time; desktop-file-utils, appstream, man-db and bsdextrautils check the installed
# menu entry, metainfo and manual pages. git gives the Windows build the commit and its time,
# which stamp the programs and packages. locales and libc-l10n give the ja_JP.UTF-8 locale
# and the C library's Japanese messages, which voxtane-gen's Japanese runs and their tests use.
# clang-14 builds the fuzz targets, and libclang-rt-14-dev gives its libFuzzer and sanitizer
# runtimes, which clang only recommends; patch applies the planted faults of scripts/fuzz-faults.sh.
packages="git g++ cmake ninja-build make pkg-config qt6-base-dev qt6-wayland libgl-dev libssl-dev
libbenchmark-dev fonts-ipafont-gothic xvfb xauth xdotool xclip x11-utils
at-spi2-core dbus-bin dbus-x11 python3-pyatspi
librsvg2-bin help2man desktop-file-utils appstream man-db bsdextrautils doctest-dev
g++-mingw-w64-x86-64-posix wine wine64 msitools wixl faketime zip icoutils openbox x11-apps netpbm
locales libc-l10n clang-14 libclang-rt-14-dev patch $*"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $missing
fi

# Debian installs the locale sources but builds only C.UTF-8: ja_JP.UTF-8 is switched on in
# locale.gen, so that later runs of locale-gen keep it, and built.
if ! locale -a | grep -qix 'ja_JP\.utf-\?8'; then
    echo "Building the ja_JP.UTF-8 locale"
    $sudo sed -i 's/^# *\(ja_JP\.UTF-8 UTF-8\)$/\1/' /etc/locale.gen
    grep -qx 'ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen
fi
