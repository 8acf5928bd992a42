#!/bin/sh
# build.sh <build-dir> [cmake options...]: configures once (with Ninja unless the options
# name a generator with -G), then builds. A configure that failed (a package missing, say)
# leaves a cache but no build files: it is run again.
set -eu
dir=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$root/$dir/build.ninja" ] && [ ! -f "$root/$dir/Makefile" ]; then
    case " $* " in
        *" -G "*) cmake -S "$root" -B "$root/$dir" "$@" >/dev/null ;;
        *) cmake -S "$root" -B "$root/$dir" -G Ninja "$@" >/dev/null ;;
    esac
fi
cmake --build "$root/$dir" --parallel "$(nproc)"
