#!/bin/sh
# check-imports.sh <objdump> <build-dir>: fails when a program built here imports a DLL
# that does not come with Windows (libstdc++-6.dll, libwinpthread-1.dll, ...), or when
# there is no program to check.
set -eu
objdump=$1
dir=$2

# Windows' own DLLs, lower case; api-ms-win-* are the API sets of the universal C runtime.
allowed="kernel32.dll user32.dll gdi32.dll comctl32.dll advapi32.dll bcrypt.dll msvcrt.dll
imm32.dll ole32.dll oleaut32.dll oleacc.dll shell32.dll comdlg32.dll uxtheme.dll ntdll.dll
shlwapi.dll version.dll"
allowed=" $(echo $allowed) "

programs=$(find "$dir" -name '*.exe' -type f -not -path '*/CMakeFiles/*' -not -path '*/wineprefix/*' | sort)
if [ -z "$programs" ]; then
    echo "no .exe under $dir" >&2
    exit 1
fi

status=0
for program in $programs; do
    dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
    for dll in $dlls; do
        case $dll in
            api-ms-win-crt-*) continue ;;
        esac
        case $allowed in
            *" $dll "*) ;;
            *) echo "$program imports $dll, which Windows does not ship" >&2; status=1 ;;
        esac
    done
    echo "$program: $(echo $dlls)"
done
exit $status
