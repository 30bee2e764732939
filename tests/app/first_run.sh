#!/bin/sh
# A newcomer's two runs: the first answers the first-run windows and reaches the city,
# the second (same data folder) shows only the logo before the city.
set -eu
game="$1"; data="$2.$$"; resources="$3"
trap 'rm -rf "$data"' EXIT
rm -rf "$data"
first=$("$game" --autoplay --seconds 30 --seed 1 --trace --data-dir "$data" --resources "$resources")
echo "$first" | grep -q "autoplay tap AgeAcceptButton" || { echo "first run: the age was not answered"; echo "$first"; exit 1; }
echo "$first" | grep -q "autoplay tap TermsAcceptButton" || { echo "first run: the terms were not accepted"; exit 1; }
echo "$first" | grep -q "scene load start City" || { echo "first run: no change to City"; exit 1; }
second=$("$game" --autoplay --seconds 30 --seed 1 --trace --data-dir "$data" --resources "$resources")
if echo "$second" | grep -Eq "autoplay tap (Age|Consent|Terms)"; then echo "second run: windows shown again"; echo "$second"; exit 1; fi
echo "$second" | grep -q "scene load start City" || { echo "second run: no change to City"; exit 1; }
echo ok
