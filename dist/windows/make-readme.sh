#!/bin/sh
# make-readme.sh <README.md> <README.txt> <homepage>
# A README as the Windows packages carry it: UTF-8 with a byte order mark and CR LF line
# ends, so that every Notepad shows it right. Links into the source tree point at the
# homepage instead; links to the READMEs and the licence point at the files beside it.
set -eu
in=$1 out=$2 homepage=$3
source=$homepage/blob/main
{
    printf '\357\273\277'
    sed -E -e "s#\]\(([^):\#]+)(\#[^)]*)?\)#](${source}/\1\2)#g" \
           -e "s#\]\(${source}/README\.md\)#](README.txt)#g" \
           -e "s#\]\(${source}/README\.ja\.md\)#](README-ja.txt)#g" \
           -e "s#\]\(${source}/LICENSE\)#](LICENSE.txt)#g" \
           -e 's/\r*$/\r/' "$in"
} >"$out"
