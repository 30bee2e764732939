#!/bin/sh
# The tester's visit on a fresh data folder, in a whole cycle. With --debug-build: in the first
# main menu the panel opens, shows each module in order and closes, then the mediation test
# screen opens with its zones and closes, and the game goes on to a later scene. Without it: no
# debug line at all, the tap on the test screen's hidden button made, and the game goes on.
# With a trace checker and the trace reference after the build, the trace is held against it.
set -eu
game="$1"; data="$2.$$"; resources="$3"; build="$4"; checker="${5:-}"; reference="${6:-}"
trap 'rm -rf "$data" "$data.trace"' EXIT
rm -rf "$data"
flag=""; [ "$build" = debug ] && flag="--debug-build"
out=$("$game" --autoplay --autoplay-visit tester $flag --trace --seed 7 --data-dir "$data" \
  --resources "$resources") || { echo "the run did not end with status 0"; echo "$out" | tail -20; exit 1; }
if [ -n "$checker" ]; then
  printf '%s\n' "$out" > "$data.trace"
  "$checker" "$reference" "$data.trace" || { echo "the trace breaks its reference"; exit 1; }
fi
# From the first main menu on, cut at the next scene load (kept as the visit's last line).
visit=$(echo "$out" | awk '/ scene loaded MainMenu$/ && !seen { seen = 1; next } seen && / scene loaded / { print; exit } seen')
[ -n "$visit" ] || { echo "no main menu"; exit 1; }
echo "$visit" | tail -1 | grep -q " scene loaded " || { echo "no scene load after the first main menu"; exit 1; }
if [ "$build" = release ]; then
  if echo "$out" | grep -q "^[0-9.]* debug "; then echo "a debug line in a release build:"; echo "$out" | grep " debug "; exit 1; fi
  echo "$visit" | grep -q " autoplay tap MediationTestSuiteShowButton$" || { echo "no tap on the show button"; exit 1; }
  echo ok; exit 0
fi
got=$(echo "$visit" | sed -n 's/^[0-9.]* debug //p' | sed 's/^testsuite show .*/testsuite show/')
want="panel open
module AppInfo
module Analytics
module Popups
module Scenes
module Settings
module Custome Module Example
panel close
testsuite show
testsuite hide"
[ "$got" = "$want" ] || { echo "the visit's debug lines:"; echo "$got"; exit 1; }
zones=$(echo "$visit" | sed -n 's/^[0-9.]* debug testsuite show \([0-9]*\) \([0-9]*\) \([0-9]*\)$/\1 + \2 + \3/p')
[ "$(( $zones ))" -ge 1 ] || { echo "the test screen listed no zone"; exit 1; }
echo ok
