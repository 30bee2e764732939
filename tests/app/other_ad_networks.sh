#!/bin/sh
# A debug build whose AdNetworks.json makes every AdMob unit fail and the other networks fill:
# the first interstitial walk asks the three AdMob units, then IronSource, then EngineAds;
# IronSource serves the first interstitial; the EngineAds banner loads once (it stays loaded
# through its shows and hides); Yandex is never asked. Four hundred seconds hold the first
# show and a dozen banner rotations; twenty minutes say the same, only slower.
set -eu
game="$1"; data="$2.$$"; resources="$3"
trap 'rm -rf "$data"' EXIT
rm -rf "$data"; mkdir -p "$data"
echo '{"AdMob": {"fillRate": 0}, "IronSource": {"fillRate": 1}, "EngineAds": {"fillRate": 1}}' > "$data/AdNetworks.json"
out=$("$game" --debug-build --autoplay --trace --seed 7 --seconds 400 --data-dir "$data" --resources "$resources")
walk=$(echo "$out" | awk '/Waterfall started: Interstitial/ { on = 1 } on && / ad load Interstitial / { print $5, $6 }
                          /Waterfall completed: Interstitial/ { exit }')
expected="AdMob inter-1
AdMob inter-2
AdMob inter-3
IronSource is-inter
EngineAds video"
[ "$walk" = "$expected" ] || { echo "unexpected first walk:"; echo "$walk"; exit 1; }
first=$(echo "$out" | grep " ad show Interstitial " | head -1 | cut -d' ' -f5-)
[ "$first" = "IronSource is-inter" ] || { echo "the first interstitial came from '$first'"; exit 1; }
echo "$out" | grep -q " ad closed Interstitial IronSource is-inter$" || { echo "the IronSource ad never closed"; exit 1; }
loads=$(echo "$out" | grep -c " ad load Banner EngineAds banner$" || true)
loaded=$(echo "$out" | grep -c " ad loaded Banner EngineAds banner$" || true)
[ "$loads" -eq 1 ] && [ "$loaded" -eq 1 ] || { echo "EngineAds banner: $loads loads, $loaded loaded"; exit 1; }
echo "$out" | grep -q "Banner rotation statred" || { echo "no banner rotation"; exit 1; }
if echo "$out" | grep -q "Yandex"; then echo "a Yandex line:"; echo "$out" | grep "Yandex"; exit 1; fi
echo ok
