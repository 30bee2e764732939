#!/bin/sh
# The README's run: on a fresh data folder the built-in player plays one whole cycle and the
# program ends on its own. Its trace and data folder stay in <folder> for the checks that
# follow (whole_cycle_same_seed.sh, second_cycle.sh).
set -eu
game="$1"; dir="$2"; resources="$3"
rm -rf "$dir"; mkdir -p "$dir"
fail() { echo "$1"; tail -20 "$dir/first.trace"; exit 1; }
"$game" --autoplay --trace --seed 7 --data-dir "$dir/data" --resources "$resources" > "$dir/first.trace" ||
  fail "the cycle did not end with status 0"
out="$dir/first.trace"
# Logo, the city's flight, then the menu.
scenes=$(sed -n 's/^[0-9.]* scene loaded //p' "$out" | head -4 | tr '\n' ' ')
[ "$scenes" = "Logo City Runner MainMenu " ] || fail "first scenes: $scenes"
for client in Gnashlings Mamwell Padrick Nessa Tolly; do
  n=$(grep -c " runner start [A-Za-z]* $client$" "$out" || true)
  [ "$n" -eq 1 ] || fail "$client served $n times"
done
starts=$(grep -c " runner start " "$out" || true)
wins=$(grep -c " runner win$" "$out" || true)
hits=$(grep -c " runner hit$" "$out" || true)
[ "$wins" -eq "$starts" ] || fail "$wins wins in $starts flights"
[ "$hits" -le "$starts" ] || fail "$hits hits in $starts flights"
# The villains come by the city's flight: four clients go through the factory, each a whole
# run of fourteen phases.
runs=$(awk '/ factory phase /{p++} / factory run end$/{print p; p=0}' "$out" | tr '\n' ' ')
[ "$runs" = "14 14 14 14 " ] || fail "phases per factory run: $runs"
grep -q " popup show PopupEndGame$" "$out" || fail "no end-of-cycle popup"
[ "$(grep -c " cycle end " "$out")" -eq 1 ] || fail "more than one end of cycle"
grep -q " cycle end 1$" "$out" || fail "no end of the first cycle"
tail -1 "$out" | grep -q " app stopped after [0-9]* frames$" || fail "the stop line is not last"
grep -q '"CakeCount": 5[,}]*$' "$dir/data/prefs.json" || fail "CakeCount is not 5: $(grep CakeCount "$dir/data/prefs.json")"
echo ok
