#!/bin/sh
# Installs what is missing, builds Voxtane for release in build-deb/ (Debian's build flags
# with every hardening option, no tests or benchmarks), packs it as
# voxtane_<version>_<arch>.deb in the top folder and checks the package with lintian and
# its programs with hardening-check. Its file times are SOURCE_DATE_EPOCH, the commit's
# time unless the caller sets it.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
# dpkg-dev and file work out the package's library dependencies; lintian checks the package
# and devscripts brings hardening-check.
"$root/scripts/deps.sh" dpkg-dev file lintian devscripts
# In a tarball made by git archive, dist/archive-commit holds the commit and its time.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if [ -e "$root/.git" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
    else
        SOURCE_DATE_EPOCH=$(cut -d' ' -f2 "$root/dist/archive-commit")
    fi
    export SOURCE_DATE_EPOCH
fi

build=$root/build-deb
rm -rf "$build"
cd "$root"  # dpkg-buildflags maps the folder it runs in out of the debug information
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    "$root/scripts/build.sh" build-deb -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVOXTANE_TESTS=OFF -DVOXTANE_BENCHMARKS=OFF -DVOXTANE_SANITIZE=OFF
(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls "$build"/voxtane_*.deb)

# CPack counts the size of each folder as its file system gives it (4 KiB on ext4, less on
# tmpfs) into Installed-Size. dpkg-deb packs the same tree again, with the size counted as
# dpkg-gencontrol counts it (each file in KiB rounded up, 1 for each folder), the modes set
# whatever the umask of the unpacking was, and the times at SOURCE_DATE_EPOCH.
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb --raw-extract "$package" "$tree/voxtane"
find "$tree/voxtane" -type d -exec chmod 0755 {} +
find "$tree/voxtane" -type f -perm /111 -exec chmod 0755 {} +
find "$tree/voxtane" -type f ! -perm /111 -exec chmod 0644 {} +
size=$(cd "$tree/voxtane" && find . -path ./DEBIAN -prune -o ! -name . -printf '%y %s\n' |
       awk '$1 == "d" { kib += 1; next } { kib += int(($2 + 1023) / 1024) } END { print kib }')
sed -i "s/^Installed-Size: .*/Installed-Size: $size/" "$tree/voxtane/DEBIAN/control"
dpkg-deb --root-owner-group -Zxz --build "$tree/voxtane" "$package" >/dev/null
rm -f "$root"/voxtane_*.deb
cp "$package" "$root/"
package=$root/$(basename "$package")
echo "Built $package"
lintian --display-info --fail-on error "$package"
# The programs as installed: PIE, stack protector, fortified calls, full RELRO. The check
# for control-flow protection is left out, as Debian 12's own programs fail it too.
dpkg-deb --extract "$package" "$tree/installed"
hardening-check --nocfprotection "$tree/installed/usr/bin/voxtane" "$tree/installed/usr/bin/voxtane-gen"
