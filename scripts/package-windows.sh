#!/bin/sh
# Installs what is missing, cross-builds Voxtane for 64-bit Windows for release in
# build-win-release/ (no tests or benchmarks), and copies its two packages to the top folder:
# voxtane-<version>-x64.msi, the installer, and voxtane-<version>-win64.zip, the folder to
# unpack and run.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"

build=$root/build-win-release
rm -rf "$build"
"$root/scripts/build.sh" build-win-release -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVOXTANE_TESTS=OFF -DVOXTANE_BENCHMARKS=OFF

rm -f "$root"/voxtane-*-x64.msi "$root"/voxtane-*-win64.zip
for package in "$build"/voxtane-*-x64.msi "$build"/voxtane-*-win64.zip; do
    if [ ! -f "$package" ]; then
        echo "package-windows.sh: the build made no $(basename "$package")" >&2
        exit 1
    fi
    cp "$package" "$root/"
    echo "Built $root/$(basename "$package")"
done
