#!/bin/sh
# A newcomer's first flight: the city's Zindles tablet, the run, its end popup, the main menu.
set -eu
game="$1"; data="$2.$$"; resources="$3"
trap 'rm -rf "$data"' EXIT
rm -rf "$data"
trace=$("$game" --autoplay --trace --seconds 150 --seed 1 --data-dir "$data" --resources "$resources")
fail() { echo "$1"; echo "$trace" | grep -v " sound "; exit 1; }
# The time of the first line matching the pattern after the given time.
at() { echo "$trace" | awk -v p="$1" -v after="${2:-0}" '$0 ~ p && $1 + 0 >= after + 0 { print $1; exit }'; }
near() { awk -v a="$1" -v b="$2" -v tol="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= tol) }'; }

city=$(at "scene loaded City"); [ -n "$city" ] || fail "no City"
shown=$(at "popup show ZindlesTablet" "$city"); [ -n "$shown" ] || fail "the city showed no Zindles tablet"
tap=$(at "autoplay tap ZindleButton" "$shown"); [ -n "$tap" ] || fail "no deliverer tapped"
deliverer=$(echo "$trace" | awk '/autoplay tap ZindleButton/ { sub("ZindleButton", "", $4); print $4; exit }')
screen=$(at "scene load screen shown Runner" "$tap"); [ -n "$screen" ] || fail "Runner did not load behind the load screen"
near "$screen" "$(awk -v t="$tap" 'BEGIN { print t + 3 }')" 0.1 || fail "Runner's load screen at $screen, not 3 s after the tap at $tap"
echo "$trace" | grep -q "runner start $deliverer Gnashlings" || fail "no 'runner start $deliverer Gnashlings'"
echo "$trace" | grep -q "autoplay hold " || fail "the autoplayer never held the fly-up button"
win=$(at "runner win" "$screen"); [ -n "$win" ] || fail "no 'runner win'"
popup=$(at "popup show PopupEndRunner" "$win"); [ -n "$popup" ] || fail "no end popup"
near "$popup" "$(awk -v t="$win" 'BEGIN { print t + 6 }')" 0.05 || fail "end popup at $popup, not 6 s after the arrival at $win"
leave=$(at "autoplay tap LeaveButton" "$popup"); [ -n "$leave" ] || fail "the leave button was not tapped"
[ -n "$(at "scene loaded MainMenu" "$leave")" ] || fail "no MainMenu after the leave tap"
popups=$(echo "$trace" | grep -c "popup show PopupEndRunner")
count=$(sed -n 's/.*"CakeCount": *\([0-9]*\).*/\1/p' "$data/prefs.json")
[ "$count" = "$popups" ] || fail "CakeCount $count after $popups end popups"
echo ok
