#!/bin/sh
# The MSI installed, upgraded in place and removed, in a Wine prefix of this test's own, with
# the checks a Windows user would make: the programs in Program Files, voxtane-gen by name
# in a new terminal, the READMEs beside them, the Start menu entry, Add/Remove Programs, and
# nothing left behind.
#   msi.sh <work folder> <msi> <make-msi.sh> <stage folder> <version> <window: yes|no>
#          <epoch> <next version> <its product code> <its package code>
set -u
work=$1 msi=$2 make_msi=$3 stage=$4 version=$5 window=$6 epoch=$7 next=$8 next_product=$9
next_package=${10}
. "$(dirname "$0")/session.sh"

folder='C:\Program Files\Voxtane'
environment='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

expected="LICENSE.txt README-ja.txt README.txt THIRD-PARTY-NOTICES.txt voxtane-gen.exe"
[ "$window" = yes ] && expected="$expected voxtane.exe"
expected=$(printf '%s\n' $expected | LC_ALL=C sort)

session_start "$work/wineprefix"
unix_folder=$(winepath -u "$folder" 2>/dev/null)
installer=$(winepath -u 'C:\windows\Installer' 2>/dev/null)
drive_c=$(winepath -u 'C:\' 2>/dev/null)

system_path() {
    win reg query "$environment" /v PATH | sed -n 's/^ *PATH *REG_[A-Z_]* *//p'
}

# The uninstall entries named Voxtane, one line each: version|publisher|folder|key.
entries() {
    win reg query "$uninstall" /s | awk '
        function value(name) { sub("^ *" name " +REG_[A-Z_]+ *", ""); return $0 }
        /^HKEY_/ { key = $0 }
        $1 == "DisplayName" { names[key] = value("DisplayName") }
        $1 == "DisplayVersion" { versions[key] = value("DisplayVersion") }
        $1 == "Publisher" { publishers[key] = value("Publisher") }
        $1 == "InstallLocation" { folders[key] = value("InstallLocation") }
        END { for (k in names) if (names[k] == "Voxtane") print versions[k] "|" publishers[k] "|" folders[k] "|" k }'
}

# check_entry <version>: Add/Remove Programs lists Voxtane once, at that version, with its
# publisher and folder, and the icon it shows (the product's icon, which Windows Installer
# keeps in its own folder) is there.
check_entry() {
    list=$(entries)
    count=$(printf '%s' "$list" | grep -c '')
    if [ "$count" -eq 1 ] && [ "${list%|*}" = "$1|Voxtane maintainers|$folder\\" ]; then
        pass "one uninstall entry: Voxtane $1 by Voxtane maintainers in $folder"
    else
        fail "uninstall entries for Voxtane $1:"; printf '%s\n' "$list"
    fi
    icon=$(win reg query 'HKLM\Software\Classes\Installer\Products' /s | sed -n 's/^ *ProductIcon *REG_SZ *//p')
    if [ "$(printf '%s' "$icon" | grep -c '')" -eq 1 ] && [ -s "$(winepath -u "$icon" 2>/dev/null)" ]; then
        pass "the entry's icon $icon"
    else
        fail "the product icon is not one existing file: '$icon'"
    fi
}

check_files() {
    found=$(ls "$unix_folder" 2>/dev/null | LC_ALL=C sort)
    if [ "$found" = "$expected" ]; then
        pass "$1: $folder holds $(echo $expected)"
    else
        fail "$1: $folder holds '$(echo $found)', not '$(echo $expected)'"
    fi
}

shortcuts() {
    find "$drive_c" -path '*/Start Menu/*' -name '*.lnk' 2>/dev/null | grep -i voxtane
}

# A new terminal: the server ended, so that the next program reads the environment afresh.
new_terminal_finds_gen() {
    wineserver -k
    wineserver -w
    wineserver -p
    output=$(win cmd /c 'voxtane-gen -n 1')
    [ "$(printf '%s\n' "$output" | grep -cE '^[0-9A-Za-z]{8}$')" -eq 1 ]
}

path_before=$(system_path)

# Install.
if win msiexec /i "$(winepath -w "$msi" 2>/dev/null)" /qn >/dev/null; then
    pass "msiexec /i $(basename "$msi") /qn"
else
    fail "msiexec /i $(basename "$msi") /qn"
fi
check_files "installed"
# The READMEs beside the programs are the texts the build made, byte for byte.
for text in README.txt README-ja.txt; do
    if cmp -s "$stage/$text" "$unix_folder/$text"; then
        pass "the installed $text is the staged one"
    else
        fail "the installed $text differs from $stage/$text"
    fi
done
check_gen "installed voxtane-gen" "$folder\\voxtane-gen.exe"
check_entry "$version"
if [ "$window" = yes ]; then
    link=$(shortcuts)
    if [ "$(printf '%s' "$link" | grep -c '')" -eq 1 ] && [ "$(basename "$link")" = Voxtane.lnk ] &&
       grep -aqF "$folder\\voxtane.exe" "$link"; then
        pass "the Start menu entry $(basename "$link") starts $folder\\voxtane.exe"
    else
        fail "Start menu entries: '$link'"
    fi
    check_window "$folder\\voxtane.exe"
else
    skip "no voxtane.exe in this build: the Start menu entry and the window are not checked"
fi
if new_terminal_finds_gen; then
    pass "a new terminal finds voxtane-gen by name"
else
    fail "a new terminal does not find voxtane-gen (PATH: $(system_path))"
fi

# Upgrade in place, to a package one version newer built from the same files.
upgrade_dir=$work/upgrade
rm -rf "$upgrade_dir"
mkdir -p "$upgrade_dir"
newer=$upgrade_dir/voxtane-$next-x64.msi
if ! sh "$make_msi" "$newer" "$next" "$stage" "$window" "$epoch" "$next_product" "$next_package" >"$upgrade_dir/build.log" 2>&1; then
    cat "$upgrade_dir/build.log"
    fail "could not build the $next package"
fi
if win msiexec /i "$(winepath -w "$newer" 2>/dev/null)" /qn >/dev/null; then
    pass "msiexec /i $(basename "$newer") /qn over $version"
else
    fail "msiexec /i $(basename "$newer") /qn over $version"
fi
check_files "upgraded"
check_entry "$next"
cached=$(ls "$installer" 2>/dev/null | grep -ci '\.msi$')
if [ "$cached" -eq 1 ]; then
    pass "Windows Installer keeps one package, the newer one"
else
    fail "Windows Installer keeps $cached packages: $(ls "$installer")"
fi
if [ "$(system_path | tr ';' '\n' | grep -ciF "$folder")" -eq 1 ]; then
    pass "PATH names $folder once"
else
    fail "PATH after the upgrade: $(system_path)"
fi
check_gen "upgraded voxtane-gen" "$folder\\voxtane-gen.exe"

# Remove.
if win msiexec /x "$(winepath -w "$newer" 2>/dev/null)" /qn >/dev/null; then
    pass "msiexec /x $(basename "$newer") /qn"
else
    fail "msiexec /x $(basename "$newer") /qn"
fi
if [ -e "$unix_folder" ]; then
    fail "$folder is left with: $(ls "$unix_folder")"
else
    pass "$folder is gone"
fi
link=$(shortcuts)
if [ -z "$link" ]; then pass "no Start menu entry is left"; else fail "left in the Start menu: $link"; fi
list=$(entries)
if [ -z "$list" ]; then pass "no uninstall entry is left"; else fail "uninstall entries left: $list"; fi
# Wine's Windows Installer leaves the separator it put before the folder, once per install.
path_after=$(system_path | sed 's/;*$//')
if [ "$path_after" = "$path_before" ]; then
    pass "PATH is as before the install"
else
    fail "PATH was '$path_before' and is now '$path_after'"
fi
if new_terminal_finds_gen; then
    fail "a new terminal still finds voxtane-gen"
else
    pass "a new terminal no longer finds voxtane-gen"
fi
cached=$(ls "$installer" 2>/dev/null | grep -ci '\.msi$')
if [ "$cached" -eq 0 ]; then pass "no cached package is left"; else fail "$cached cached packages are left"; fi

session_end
