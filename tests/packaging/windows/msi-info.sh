#!/bin/sh
# What msiinfo shows of the MSI: a 64-bit package in English, and the product's name,
# version and manufacturer.
#   msi-info.sh <msi> <version>
set -u
msi=$1 version=$2
failures=0
fail() { printf 'FAIL: %s\n' "$*"; failures=$((failures + 1)); }
pass() { printf 'PASS: %s\n' "$*"; }

template=$(msiinfo suminfo "$msi" 2>/dev/null | sed -n 's/^Template: //p')
if [ "$template" = "x64;1033" ]; then pass "template $template"; else fail "template '$template'"; fi

properties=$(msiinfo export "$msi" Property 2>/dev/null | tr -d '\r')
for pair in "ProductName	Voxtane" "ProductVersion	$version" "Manufacturer	Voxtane maintainers" "ALLUSERS	1"; do
    if printf '%s\n' "$properties" | grep -qxF "$pair"; then
        pass "$(printf '%s' "$pair" | tr '\t' '=')"
    else
        fail "no $(printf '%s' "$pair" | tr '\t' '=') among the properties:"; printf '%s\n' "$properties"
    fi
done

echo "$failures failed"
[ "$failures" -eq 0 ]
