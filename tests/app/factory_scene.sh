#!/bin/sh
# The factory opened straight after the composition root on fresh data folders: a whole run of
# fourteen phases played by the autoplayer, each phase once and in order, with drags in strew
# and decor, the result, the tablet and the counters; twice with one seed for the same trace,
# and once in the premium build, whose baking is shorter.
set -eu
game="$1"; data="$2.$$"; resources="$3"
trap 'rm -rf "$data.1" "$data.2" "$data.3" "$data.1.trace"' EXIT
rm -rf "$data.1" "$data.2" "$data.3"
run() { "$game" --scene Factory --autoplay --trace --seconds 170 --seed 7 --data-dir "$1" --resources "$resources" --build-type "$2"; }
fail() { echo "$1"; echo "$trace"; exit 1; }

check() {  # trace, data folder
  trace="$1"
  echo "$trace" | grep -q "scene loaded Factory" || fail "no \"scene loaded Factory\""
  if echo "$trace" | grep -q "Games/Factory/"; then fail "a factory template is missing"; fi
  until_end=$(echo "$trace" | sed '/factory run end/q')
  echo "$until_end" | grep -q "factory run end" || fail "no \"factory run end\""
  phases=$(echo "$until_end" | sed -n 's/^[0-9.]* factory phase //p' | tr '\n' ' ')
  [ "$phases" = "doughCooking doughColor doughForm filling baking glaze strew decor pallet photo boxCase boxPattern boxPatternColor boxRibbon " ] ||
    fail "phases: $phases"
  for phase in strew decor; do
    echo "$until_end" | sed -n "/factory phase $phase/,/factory phase /p" | grep -q "autoplay drag .* -> FactoryCake" ||
      fail "no drag in $phase"
  done
  after=$(echo "$trace" | sed -n '/factory run end/,$p')
  echo "$after" | sed -n 2p | grep -q "factory result 100$" || fail "no \"factory result 100\" after the run end"
  echo "$after" | grep -q "popup show ZindlesTablet" || fail "no tablet after the run end"
  ends=$(echo "$trace" | grep -c "factory run end")
  for counter in COMPLETE_GAMES_COUNTER COMPLETE_GAMES_COUNTER_2; do
    grep -q "\"$counter\": $ends[,}]*$" "$2/prefs.json" || fail "$counter is not $ends: $(cat "$2/prefs.json")"
  done
}
# Seconds from the baking's start to the glaze's.
baking() { echo "$1" | awk '/factory phase baking/ {b=$1} /factory phase glaze/ {print int($1 - b); exit}'; }

first=$(run "$data.1" freemium); check "$first" "$data.1"
second=$(run "$data.2" freemium)
[ "$first" = "$second" ] || { echo "two runs with one seed differ"; echo "$first" > "$data.1.trace"; echo "$second" | diff "$data.1.trace" - || true; exit 1; }
premium=$(run "$data.3" premium); check "$premium" "$data.3"
longer=$(( $(baking "$first") - $(baking "$premium") ))
[ "$longer" -ge 24 ] && [ "$longer" -le 30 ] || { echo "freemium baking is $longer s longer, not about 27"; exit 1; }
status=0; "$game" --scene Nowhere 2>/dev/null || status=$?
[ "$status" -eq 2 ] || { echo "--scene Nowhere exited $status"; exit 1; }
echo ok
