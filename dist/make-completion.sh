#!/bin/sh
# make-completion.sh <voxtane-gen> <template> <output>: fills the completion template with
# the options that the program's --help lists, and those of them that take a value.
set -eu
program=$1 template=$2 output=$3
# The option lines as the English --help writes them, whatever the builder's locale.
export LC_ALL=C.UTF-8

# Option lines of --help: "  -l, --length N    ..." or "      --no-digits    ...".
lines=$("$program" --help | grep -E '^ +(-[[:alnum:]], )?--[[:alnum:]-]+')
options=$(printf '%s\n' "$lines" | grep -oE '^ +(-[[:alnum:]], )?--[[:alnum:]-]+' | tr -d ',' | xargs)
values=$(printf '%s\n' "$lines" | grep -E '^ +(-[[:alnum:]], )?--[[:alnum:]-]+ [A-Z]' \
    | grep -oE '^ +(-[[:alnum:]], )?--[[:alnum:]-]+' | tr -d ',' | xargs | tr ' ' '|')
[ -n "$options" ] && [ -n "$values" ] || { echo "make-completion.sh: no options in $program --help" >&2; exit 1; }

sed -e "s/@OPTIONS@/$options/" -e "s/@VALUE_OPTIONS@/$values/" "$template" >"$output.tmp"
mv "$output.tmp" "$output"
