#!/bin/sh
# The factory opened straight after the composition root, twice with one seed on fresh data
# folders: a whole run with its result, no missing factory template, the same trace both times.
set -eu
game="$1"; data="$2.$$"; resources="$3"
trap 'rm -rf "$data.1" "$data.2" "$data.1.trace"' EXIT
rm -rf "$data.1" "$data.2"
run() { "$game" --scene Factory --autoplay --trace --seconds 150 --seed 7 --data-dir "$1" --resources "$resources"; }
first=$(run "$data.1")
for line in "scene loaded Factory" "factory run end"; do
  echo "$first" | grep -q "$line" || { echo "no \"$line\""; echo "$first"; exit 1; }
done
echo "$first" | grep -Eq "factory result [0-9]+$" || { echo "no factory result"; echo "$first"; exit 1; }
if echo "$first" | grep -q "Games/Factory/"; then echo "a factory template is missing"; echo "$first"; exit 1; fi
second=$(run "$data.2")
[ "$first" = "$second" ] || { echo "two runs with one seed differ"; echo "$first" > "$data.1.trace"; echo "$second" | diff "$data.1.trace" - || true; exit 1; }
status=0; "$game" --scene Nowhere 2>/dev/null || status=$?
[ "$status" -eq 2 ] || { echo "--scene Nowhere exited $status"; exit 1; }
echo ok
