#!/bin/sh
# Builds the release of the commit that is checked out twice, with release.sh, and compares
# the SHA-256 of every package. The two builds differ in all a build must not depend on:
#   first:  a clone in a folder on disk, umask 022, TZ=UTC,        locale C.UTF-8
#   second: a clone on tmpfs,            umask 077, TZ=Asia/Tokyo, another locale,
#           started a minute after the first (the two then run side by side).
# On a difference, diffoscope (Debian's diffoscope-minimal) shows where the packages differ.
# Takes two whole release builds; the folders go when the packages agree.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"

commit=$(git -C "$root" rev-parse HEAD)
if [ -n "$(git -C "$root" status --porcelain)" ]; then
    echo "check-reproducible.sh: uncommitted changes are left out; checking commit $commit"
fi
shm=/dev/shm
if [ "$(stat -f -c %T "$shm" 2>/dev/null)" != tmpfs ]; then
    echo "check-reproducible.sh: $shm is no tmpfs; the second build needs one" >&2
    exit 1
fi
# The second build's locale: Japanese where the system has it, else POSIX.
if locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then other_locale=ja_JP.UTF-8; else other_locale=POSIX; fi

work=$(mktemp -d "${TMPDIR:-/var/tmp}/voxtane-reproducible.XXXXXX")
first=$work/first
second=$(mktemp -d "$shm/voxtane-reproducible.XXXXXX")

# build <clone> <log> <umask> <TZ> <locale>: a clone of the commit and its release, made
# under that umask, zone and locale, with no compiler cache.
build() {
    (
        umask "$3"
        export TZ="$4" LANG="$5" LC_ALL="$5"
        export CCACHE_DISABLE=1
        unset CMAKE_CXX_COMPILER_LAUNCHER
        git clone --quiet --no-checkout "$root" "$1"
        git -C "$1" checkout --quiet --detach "$commit"
        "$1/scripts/release.sh"
    ) >"$2" 2>&1
}

started=$(date +%s)
echo "First build: $first (umask 022, TZ=UTC, C.UTF-8), log in $work/first.log"
build "$first" "$work/first.log" 022 UTC C.UTF-8 &
first_job=$!
sleep 60
echo "Second build, $(( $(date +%s) - started )) s later: $second (tmpfs, umask 077, TZ=Asia/Tokyo, $other_locale), log in $work/second.log"
build "$second/clone" "$work/second.log" 077 Asia/Tokyo "$other_locale" &
second_job=$!
status=0
wait "$first_job" || { echo "The first build failed:"; tail -n 30 "$work/first.log"; status=1; }
wait "$second_job" || { echo "The second build failed:"; tail -n 30 "$work/second.log"; status=1; }
[ "$status" -eq 0 ] || exit 1
echo "Both built in $(( $(date +%s) - started )) s."

a=$first/release b=$second/clone/release
for dir in "$a" "$b"; do
    (cd "$dir" && sha256sum --quiet -c SHA256SUMS) || { echo "SHA256SUMS does not verify in $dir"; status=1; }
done
for package in $(cut -d' ' -f3 "$a/SHA256SUMS") $(cut -d' ' -f3 "$b/SHA256SUMS"); do
    echo "$package"
done | sort -u >"$work/packages"
differ=""
while read -r package; do
    sum_a=$(grep " $package\$" "$a/SHA256SUMS" | cut -d' ' -f1)
    sum_b=$(grep " $package\$" "$b/SHA256SUMS" | cut -d' ' -f1)
    if [ -n "$sum_a" ] && [ "$sum_a" = "$sum_b" ]; then
        echo "same     $sum_a  $package"
    else
        echo "DIFFERS  ${sum_a:-missing} / ${sum_b:-missing}  $package"
        differ="$differ $package"
    fi
done <"$work/packages"

if [ -n "$differ" ]; then
    "$root/scripts/deps.sh" diffoscope-minimal
    for package in $differ; do
        if [ -f "$a/$package" ] && [ -f "$b/$package" ]; then
            diffoscope --text "$work/$package.diffoscope.txt" "$a/$package" "$b/$package" || true
            echo "--- where $package differs ($work/$package.diffoscope.txt):"
            head -n 200 "$work/$package.diffoscope.txt"
        fi
    done
    echo "The builds differ; both are kept: $first and $second/clone"
    exit 1
fi
[ "$status" -eq 0 ] || exit 1
rm -rf "$work" "$second"
echo "The two builds are identical."
