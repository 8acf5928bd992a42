#!/bin/sh
# to-crlf.sh <input> <output>: a text with Windows line ends, as Notepad and the rest of
# Windows expect.
set -eu
sed 's/\r*$/\r/' "$1" >"$2"
