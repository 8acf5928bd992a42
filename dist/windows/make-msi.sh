#!/bin/sh
# make-msi.sh <output.msi> <version> <stage folder> <window: yes|no>
# Builds Voxtane's Windows Installer package from the staged files with wixl, then adds what
# wixl cannot express: the Environment table that puts the install folder on the system
# PATH, and the two standard actions that write it on install and take it out on removal.
set -eu
out=$1 version=$2 stage=$3 window=$4
here=$(cd "$(dirname "$0")" && pwd)

case $out in /*) ;; *) out=$(pwd)/$out ;; esac
tmp=$out.tmp
rm -f "$tmp"
# wixl finds the sources of the package only by names relative to the folder it runs in.
(cd "$stage" && wixl -a x64 -D Version="$version" -D WindowProgram="$window" -o "$tmp" "$here/voxtane.wxs")

# The one row of Environment.idt: the name =-*PATH sets the variable on install (=), takes
# the value out again on removal (-) and means the machine's variable, not the user's (*);
# the value [~];[INSTALLDIR] adds the folder after what PATH already holds.
# msibuild imports an IDT file by its name, from the folder it runs in.
idt=$(mktemp -d)
trap 'rm -rf "$idt"' EXIT
cp "$here/Environment.idt" "$idt/"
(cd "$idt" && msibuild "$tmp" -i Environment.idt)
# The sequence numbers Windows Installer's own tables give these actions.
msibuild "$tmp" -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('RemoveEnvironmentStrings', 3300)"
msibuild "$tmp" -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('WriteEnvironmentStrings', 5200)"
mv "$tmp" "$out"
