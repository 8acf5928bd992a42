#!/bin/sh
# make-notices.sh <output>: gathers the notices of the runtime code that GCC and mingw-w64 link
# into the Windows programs, word for word from the copyright files Debian ships with the
# cross compiler, and writes them with Windows line ends.
set -eu
out=$1
gcc=/usr/share/doc/gcc-mingw-w64-base/copyright
mingw=/usr/share/doc/mingw-w64-common/copyright
gpl=/usr/share/common-licenses/GPL-3
for f in "$gcc" "$mingw" "$gpl"; do
    [ -r "$f" ] || { echo "make-notices.sh: $f is missing" >&2; exit 1; }
done

# Prints the lines from the first that matches $2 up to the line before the one that matches $3.
between() {
    awk -v from="$2" -v to="$3" '$0 ~ from { on = 1 } on && $0 ~ to { exit } on' "$1"
}

# The paragraphs of mingw-w64's copyright file that cover the start-up code, the C runtime
# additions (libmingwex and the import libraries) and winpthreads, and the stand-alone
# licence texts they name. Profiling code and test programs are never linked in.
mingw_paragraphs() {
    awk '
    function linked(files,    n, i, f, p) {
        n = split(files, f, /[ \t\n]+/)
        for (i = 1; i <= n; i++) {
            p = f[i]
            if (p == "*") return 1
            if (p ~ /^mingw-w64-crt\// && p !~ /^mingw-w64-crt\/(testcases|profile)\//) return 1
            if (p ~ /^mingw-w64-libraries\/winpthreads\// && p !~ /tests_pthread/) return 1
        }
        return 0
    }
    BEGIN { RS = ""; FS = "\n" }
    NR == FNR {
        if ($1 ~ /^Files:/) {
            files = ""
            for (i = 1; i <= NF && $i !~ /^Copyright:/; i++) files = files " " $i
            sub(/^ Files:/, "", files)
            if (linked(files)) {
                keep[FNR] = 1
                for (i = 1; i <= NF; i++) if ($i ~ /^License:/) {
                    names = substr($i, 10)
                    n = split(names, name, / (and|or) /)
                    for (j = 1; j <= n; j++) wanted[name[j]] = 1
                }
            }
        }
        next
    }
    FNR == 1 { next }
    $1 ~ /^Files:/ && keep[FNR] { print; print ""; next }
    $1 ~ /^License:/ && wanted[substr($1, 10)] { print; print "" }
    ' "$mingw" "$mingw"
}

{
    cat <<'TEXT'
Voxtane for Windows: third-party notices
========================================

voxtane.exe and voxtane-gen.exe are built with the GNU Compiler Collection (GCC) and
mingw-w64, and carry parts of their runtime libraries, linked in statically: from GCC,
libstdc++ and libgcc; from mingw-w64, the start-up code, the C runtime additions
(libmingwex) and winpthreads. Their notices follow, as Debian ships them with the cross
compiler (packages gcc-mingw-w64-base and mingw-w64-common). Voxtane's own licence is in
LICENSE.txt.


1. GCC runtime libraries: libstdc++ and libgcc
----------------------------------------------

TEXT
    between "$gcc" '^GCC is Copyright' '^The libbacktrace library'
    between "$gcc" '^GCC RUNTIME LIBRARY EXCEPTION' '^libquadmath/'
    cat <<'TEXT'

2. mingw-w64 runtime: start-up code, libmingwex and winpthreads
--------------------------------------------------------------

TEXT
    mingw_paragraphs
    cat <<'TEXT'

3. The GNU General Public License, version 3, which the GCC Runtime Library Exception above
   adds its permission to
-------------------------------------------------------------------------------------------

TEXT
    cat "$gpl"
} | sed 's/$/\r/' >"$out.tmp"
mv "$out.tmp" "$out"
