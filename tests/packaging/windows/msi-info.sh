#!/bin/sh
# What msiinfo shows of the MSI: a 64-bit package in English with the package code derived
# for this build, and the product's name, version, manufacturer and the product code
# derived for this version.
#   msi-info.sh <msi> <version> <product code> <package code>
set -u
msi=$1 version=$2 product_code=$3 package_code=$4
failures=0
fail() { printf 'FAIL: %s\n' "$*"; failures=$((failures + 1)); }
pass() { printf 'PASS: %s\n' "$*"; }

suminfo=$(msiinfo suminfo "$msi" 2>/dev/null)
template=$(printf '%s\n' "$suminfo" | sed -n 's/^Template: //p')
if [ "$template" = "x64;1033" ]; then pass "template $template"; else fail "template '$template'"; fi
code=$(printf '%s\n' "$suminfo" | sed -n 's/^Revision number (UUID): //p')
if [ "$code" = "{$package_code}" ]; then pass "package code $code"; else fail "package code '$code', not {$package_code}"; fi

properties=$(msiinfo export "$msi" Property 2>/dev/null | tr -d '\r')
for pair in "ProductCode	{$product_code}" "ProductName	Voxtane" "ProductVersion	$version" "Manufacturer	Voxtane maintainers" "ALLUSERS	1"; do
    if printf '%s\n' "$properties" | grep -qxF "$pair"; then
        pass "$(printf '%s' "$pair" | tr '\t' '=')"
    else
        fail "no $(printf '%s' "$pair" | tr '\t' '=') among the properties:"; printf '%s\n' "$properties"
    fi
done

echo "$failures failed"
[ "$failures" -eq 0 ]
