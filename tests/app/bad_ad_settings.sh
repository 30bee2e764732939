#!/bin/sh
# A debug build's "AdNetworks.json" that is a pipe, a folder or far too large is one log line
# and ignored: the run plays on to the city. An error text the networks send is logged cut,
# with its length, however often the loads fail.
set -eu
game="$1"; data="$2.$$"; resources="$3"
trap 'rm -rf "$data"' EXIT
rm -rf "$data"; mkdir -p "$data"
fail() { echo "$1"; [ -n "${2:-}" ] && echo "$2" | cut -c1-400 | head -40; exit 1; }
run() { timeout 600 "$game" --debug-build --autoplay --seconds "$2" --seed 7 --trace --data-dir "$data/$1" --resources "$resources"; }
long_text() { head -c "$1" /dev/zero | tr '\0' 'e'; }

mkdir -p "$data/pipe" "$data/folder/AdNetworks.json/inside" "$data/large" "$data/error"
mkfifo "$data/pipe/AdNetworks.json"
{ printf '{"AdMob": {"error": "'; long_text 16777216; printf '"}}'; } > "$data/large/AdNetworks.json"
for kind in pipe folder large; do
  out=$(run "$kind" 30 2>&1) || fail "$kind: exit $?" "$out"
  [ "$(echo "$out" | grep -c "AdNetworks.json")" -eq 1 ] || fail "$kind: not one line about the file" "$out"
  echo "$out" | grep "AdNetworks.json" | grep -q "; ignored$" || fail "$kind: the line does not say it is ignored" "$out"
  echo "$out" | grep -q "scene load start City" || fail "$kind: no change to City" "$out"
done

# Under the cap, every AdMob load fails with a 900 KiB text.
{ printf '{"AdMob": {"fillRate": 0, "error": "'; long_text 921600; printf '"}}'; } > "$data/error/AdNetworks.json"
run error 60 > "$data/error.trace" 2>&1 || fail "error: exit $?" "$(cat "$data/error.trace")"
failed=$(grep -c "AdMob<.* with error: " "$data/error.trace") || true
[ "$failed" -ge 2 ] || fail "error: fewer than two failed loads were logged" "$(cat "$data/error.trace")"
[ "$(grep "AdMob<.* with error: " "$data/error.trace" | grep -c "\.\.\. \[921600 bytes in all\]$")" -eq "$failed" ] ||
  fail "error: a failed load's line does not end in the text's length" "$(grep "AdMob<.* with error: " "$data/error.trace")"
longest=$(awk '{ if (length($0) > n) n = length($0) } END { print n }' "$data/error.trace")
[ "$longest" -lt 1000 ] || fail "error: a line of $longest characters"
echo ok
