#!/bin/sh
# Installs what is missing, builds Voxtane for release in build-deb/ (Debian's build flags
# with every hardening option, no tests or benchmarks), packs it as
# voxtane_<version>_<arch>.deb in the top folder and checks the package with lintian.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
# dpkg-dev and file work out the package's library dependencies; lintian checks the package.
"$root/scripts/deps.sh" dpkg-dev file lintian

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
rm -f "$root"/voxtane_*.deb
cp "$package" "$root/"
package=$root/$(basename "$package")
echo "Built $package"
lintian --display-info --fail-on error "$package"
