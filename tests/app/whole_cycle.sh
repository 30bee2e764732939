#!/bin/sh
# The README's run: on a fresh data folder the built-in player plays one whole cycle and the
# program ends on its own, with every client served once.
set -eu
game="$1"; data="$2.$$"; resources="$3"
trap 'rm -rf "$data"' EXIT
rm -rf "$data"
out=$("$game" --autoplay --trace --seed 7 --data-dir "$data" --resources "$resources") || {
  echo "the cycle did not end with status 0"; echo "$out" | tail -20; exit 1; }
echo "$out" | grep -q " cycle end 1$" || { echo "no end of cycle"; echo "$out" | tail -20; exit 1; }
echo "$out" | grep -q " app stopped after [0-9]* frames$" || { echo "no stop line"; exit 1; }
for client in Gnashlings Mamwell Padrick Nessa Tolly; do
  n=$(echo "$out" | grep -c " runner start [A-Za-z]* $client$" || true)
  [ "$n" -eq 1 ] || { echo "$client served $n times"; exit 1; }
done
runs=$(echo "$out" | grep -c " factory run end$" || true)
[ "$runs" -eq 4 ] || { echo "$runs factory runs, expected 4"; exit 1; }
echo ok
