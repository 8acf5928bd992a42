#!/bin/sh
# Makes a release of the commit that is checked out, in release/: the Debian package
# (package.sh), the Windows installer and zip (package-windows.sh), the source tarball, and
# SHA256SUMS over the four, with build-tools.txt beside them naming the tools that built
# them. Every build of one commit gives the same bytes (check-reproducible.sh checks it):
# every stamp and file time is the commit's time, SOURCE_DATE_EPOCH, and the build runs in
# UTC and the C locale whatever the caller has, as the cabinet of the MSI keeps local times
# and help2man has translations.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

if [ -n "$(git status --porcelain)" ]; then
    echo "release.sh: the tree has changes that are not committed; a release is made of a commit:" >&2
    git status --short >&2
    exit 1
fi
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8
unset LANGUAGE
version=$(sed -n 's/^project(Voxtane VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)

out=$root/release
rm -rf "$out"
mkdir -p "$out"
"$root/scripts/package.sh"
"$root/scripts/package-windows.sh"
mv "$root"/voxtane_"$version"-*.deb "$root/voxtane-$version-x64.msi" "$root/voxtane-$version-win64.zip" "$out/"
# git archive writes the commit and its time into dist/archive-commit (export-subst), so
# that a build from the tarball stamps its packages as this one does; its own entries
# carry the commit's time.
git archive --format=tar --prefix="voxtane-$version/" HEAD | gzip -9n >"$out/voxtane-$version.tar.gz"

cd "$out"
sha256sum -- *.deb *.msi *.zip *.tar.gz >SHA256SUMS
{
    echo "Voxtane $version, commit $(git -C "$root" rev-parse HEAD), SOURCE_DATE_EPOCH $SOURCE_DATE_EPOCH"
    echo "Built on Debian $(cat /etc/debian_version), $(dpkg --print-architecture), with these packages:"
    dpkg-query -W -f='${Package} ${Version}\n' g++ cmake ninja-build binutils dpkg-dev qt6-base-dev \
        libssl-dev help2man librsvg2-bin gzip xz-utils g++-mingw-w64-x86-64-posix \
        binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev wixl msitools faketime zip icoutils
    echo "and these versions, as the tools give them:"
    for tool in g++ ld x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-ld cmake wixl; do
        printf '%s: %s\n' "$tool" "$("$tool" --version 2>&1 | head -n 1)"
    done
} >build-tools.txt
echo "Release $version in $out:"
cat SHA256SUMS
