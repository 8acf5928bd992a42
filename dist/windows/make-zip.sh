#!/bin/sh
# make-zip.sh <output.zip> <work folder> <name> <epoch> <file...>
# Packs the files into a folder <name>/ of a zip that every build of one commit makes byte
# for byte alike: the entries in sorted order, every time at the epoch (zip keeps local
# times, hence UTC), modes set here (0644 files, 0755 the folder) whatever the umask, and
# none of the owner and extra time fields that would differ between machines.
set -eu
out=$1 work=$2 name=$3 epoch=$4
shift 4
rm -rf "$work" "$out"
mkdir -p "$work/$name"
cp "$@" "$work/$name/"
chmod 0755 "$work/$name"
chmod 0644 "$work/$name"/*
export TZ=UTC LC_ALL=C
touch -d "@$epoch" "$work/$name" "$work/$name"/*
cd "$work"
{ echo "$name/"; find "$name" -type f | sort; } | zip -X -q -9 -@ "$out"
