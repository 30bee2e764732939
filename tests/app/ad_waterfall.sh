#!/bin/sh
# A debug build whose AdNetworks.json makes inter-1 fail, inter-2 never answer and inter-3
# fill: nothing asks for an ad before the age; the first walk asks the three in order, waits
# 10 s on inter-2 once, and two runs with one seed print the same trace. Without the
# autoplayer nobody answers the age, and no ad line comes (two minutes here).
set -eu
game="$1"; data="$2.$$"; resources="$3"
trap 'rm -rf "$data" "$data.b" "$data.c"' EXIT
settings='{"AdMob": {"units": {"inter-1": "nofill", "inter-2": "noanswer", "inter-3": "fill"}}}'
for d in "$data" "$data.b" "$data.c"; do rm -rf "$d"; mkdir -p "$d"; echo "$settings" > "$d/AdNetworks.json"; done
run() { "$game" --debug-build --autoplay --trace --seed 7 --seconds 40 --data-dir "$1" --resources "$resources"; }
a=$(run "$data")
b=$(run "$data.b")
[ "$(echo "$a" | grep -v "Saved Id")" = "$(echo "$b" | grep -v "Saved Id")" ] || { echo "same seed, different traces"; exit 1; }
age=$(echo "$a" | grep -n "autoplay tap AgeAcceptButton" | head -1 | cut -d: -f1)
first_ad=$(echo "$a" | grep -n " ad " | head -1 | cut -d: -f1)
[ -n "$age" ] && [ -n "$first_ad" ] && [ "$first_ad" -gt "$age" ] || { echo "an ad line before the age"; echo "$a"; exit 1; }
walk=$(echo "$a" | grep " ad .*Interstitial" | head -6 | cut -d' ' -f2-)
expected="ad load Interstitial AdMob inter-1
ad failed Interstitial AdMob inter-1 error
ad load Interstitial AdMob inter-2
ad failed Interstitial AdMob inter-2 timeout
ad load Interstitial AdMob inter-3
ad loaded Interstitial AdMob inter-3"
[ "$walk" = "$expected" ] || { echo "unexpected walk:"; echo "$walk"; exit 1; }
asked=$(echo "$a" | grep " ad load Interstitial AdMob inter-2" | cut -d' ' -f1)
gave_up=$(echo "$a" | grep " ad failed Interstitial AdMob inter-2 timeout" | cut -d' ' -f1)
[ "$(echo "$asked" | wc -l)" -eq 1 ] || { echo "inter-2 asked more than once"; exit 1; }
awk -v a="$asked" -v b="$gave_up" 'BEGIN { d = b - a; exit !(d >= 9.98 && d <= 10.1) }' || { echo "time-out after $asked .. $gave_up"; exit 1; }
c=$("$game" --debug-build --trace --seed 7 --seconds 120 --data-dir "$data.c" --resources "$resources")
if echo "$c" | grep -q " ad "; then echo "ad lines without an age"; exit 1; fi
echo ok
