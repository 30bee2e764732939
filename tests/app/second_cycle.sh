#!/bin/sh
# The player comes back: a second run on whole_cycle.sh's data folder shows none of the
# first-run windows and plays the second cycle to its end.
set -eu
game="$1"; dir="$2"; resources="$3"
[ -f "$dir/data/prefs.json" ] || { echo "no first cycle in $dir"; exit 1; }
rm -rf "$dir/again"; cp -r "$dir/data" "$dir/again"
out="$dir/second.trace"
fail() { echo "$1"; tail -20 "$out"; exit 1; }
"$game" --autoplay --trace --seed 7 --data-dir "$dir/again" --resources "$resources" > "$out" ||
  fail "the second cycle did not end with status 0"
if grep -Eq " autoplay tap (Age|Consent|Terms)| text [A-Za-z]* FirstRun\." "$out"; then fail "a first-run window showed again"; fi
grep -q " cycle end 2$" "$out" || fail "no end of the second cycle"
grep -q " cycle end 1$" "$out" && fail "the first cycle counted again"
grep -q '"CakeCount": 10[,}]*$' "$dir/again/prefs.json" || fail "CakeCount is not 10: $(grep CakeCount "$dir/again/prefs.json")"
echo ok
