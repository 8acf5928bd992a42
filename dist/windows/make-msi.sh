#!/bin/sh
# make-msi.sh <output.msi> <version> <stage folder> <window: yes|no> <epoch> <product code>
#             <package code>
# Builds Voxtane's Windows Installer package from the staged files with wixl, then adds what
# wixl cannot express: the Environment table that puts the install folder on the system
# PATH, the two standard actions that write it on install and take it out on removal, and
# the package code. Every build of one commit gives the same bytes: the files and the clock
# stand at the epoch, in UTC, as the cabinet keeps local times.
set -eu
out=$1 version=$2 stage=$3 window=$4 epoch=$5 product_code=$6 package_code=$7
here=$(cd "$(dirname "$0")" && pwd)

case $out in /*) ;; *) out=$(pwd)/$out ;; esac
tmp=$out.tmp
rm -f "$tmp"
export TZ=UTC
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The cabinet keeps each file's time: copies at the epoch, as the staged files are the
# build's own outputs and keep the times the build knows them by.
mkdir "$work/files"
cp -R "$stage/." "$work/files/"
find "$work/files" -type f -exec touch -d "@$epoch" {} +
# wixl and msibuild write the time into the summary information and the database's streams.
at_epoch() { faketime "@$epoch" "$@"; }
# wixl finds the sources of the package only by names relative to the folder it runs in.
(cd "$work/files" && at_epoch wixl -a x64 -D Version="$version" -D WindowProgram="$window" \
                          -D ProductCode="$product_code" -o "$tmp" "$here/voxtane.wxs")

# The one row of Environment.idt: the name =-*PATH sets the variable on install (=), takes
# the value out again on removal (-) and means the machine's variable, not the user's (*);
# the value [~];[INSTALLDIR] adds the folder after what PATH already holds.
# msibuild imports an IDT file by its name, from the folder it runs in.
mkdir "$work/idt"
cp "$here/Environment.idt" "$work/idt/"
(cd "$work/idt" && at_epoch msibuild "$tmp" -i Environment.idt)
# The sequence numbers Windows Installer's own tables give these actions.
at_epoch msibuild "$tmp" -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('RemoveEnvironmentStrings', 3300)"
at_epoch msibuild "$tmp" -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('WriteEnvironmentStrings', 5200)"
# wixl writes a random package code. msibuild -s writes ours, and with it the title and
# the subject (both the name given: wixl's subject, and a title in place of its
# "Installation Database"), the author and the template, as wixl wrote them.
at_epoch msibuild "$tmp" -s "Voxtane $version" "Voxtane maintainers" "x64;1033" "{$package_code}"
mv "$tmp" "$out"
