#!/bin/sh
# Installs what is missing, builds Voxtane and opens its window.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" build -DVOXTANE_BENCHMARKS=OFF
exec "$root/build/app/qt/voxtane"
