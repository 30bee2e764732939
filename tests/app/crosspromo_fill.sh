#!/bin/sh
# A debug build whose every outside ad network fills nothing: the walks end at the
# cross-promotion zones, the first factory run's interstitial is a cross-promotion one that
# the autoplayer closes by its close button, the banner stands still and the sound is off
# while it is up, and the next banner comes 33 s of unpaused time after the last. A network
# whose loads never answer ("video") is given up 10 s after its load. In the editor only the
# back-fill zones are asked.
set -eu
game="$1"; data="$2.$$"; resources="$3"
trap 'rm -rf "$data" "$data.probe" "$data.editor"' EXIT

# Every outside network this build has, at fill rate 0.
networks=""
for n in AdMob IronSource EngineAds Yandex; do
  rm -rf "$data.probe"; mkdir -p "$data.probe"
  echo "{\"$n\": {\"fillRate\": 0}}" > "$data.probe/AdNetworks.json"
  if ! "$game" --debug-build --trace --frames 2 --data-dir "$data.probe" --resources "$resources" | grep -q "no ad network"; then
    networks="$networks${networks:+, }\"$n\": {\"fillRate\": 0}"
  fi
done
settings="{$networks}"
for d in "$data" "$data.editor"; do rm -rf "$d"; mkdir -p "$d"; echo "$settings" > "$d/AdNetworks.json"; done

a=$("$game" --debug-build --autoplay --trace --seed 7 --seconds 215 --data-dir "$data" --resources "$resources")
fail() { echo "$1"; echo "$a" | grep -E " (ad|autoplay|sound listener|crosspromo) "; exit 1; }

# No outside network fills.
if echo "$a" | grep " ad loaded " | grep -qv " Crosspromo"; then fail "an outside network filled"; fi
if echo "$a" | grep -q " ad load .* Yandex "; then fail "a Yandex zone was asked"; fi

# A load that never answers ends in a time-out 10 s after it.
if echo "$a" | grep -q " ad load Interstitial EngineAds video"; then
  asked=$(echo "$a" | grep " ad load Interstitial EngineAds video" | head -1 | cut -d' ' -f1)
  gave_up=$(echo "$a" | grep " ad failed Interstitial EngineAds video timeout" | head -1 | cut -d' ' -f1)
  [ -n "$gave_up" ] || fail "video never timed out"
  awk -v a="$asked" -v b="$gave_up" 'BEGIN { d = b - a; exit !(d >= 9.98 && d <= 10.1) }' || fail "video timed out after $asked .. $gave_up"
fi

# The interstitial: a cross-promotion one, closed by the autoplayer's tap on its close button.
show=$(echo "$a" | grep -n " ad show Interstitial Crosspromo" | head -1)
[ -n "$show" ] || fail "no cross-promotion interstitial"
show_line=${show%%:*}; show_time=$(echo "${show#*:}" | cut -d' ' -f1)
closed=$(echo "$a" | grep -n " ad closed Interstitial Crosspromo" | head -1)
[ -n "$closed" ] || fail "the interstitial never closed"
closed_line=${closed%%:*}; closed_time=$(echo "${closed#*:}" | cut -d' ' -f1)
up=$(echo "$a" | sed -n "${show_line},${closed_line}p")
echo "$up" | grep -q " autoplay tap CloseButton" || fail "the autoplayer did not close it"
if echo "$up" | grep -qE " autoplay tap (Picture|GiftButton|DownloadButton)"; then fail "the autoplayer tapped the ad"; fi
if echo "$up" | grep -q " url "; then fail "a store page opened from the ad"; fi

# Meanwhile: no banner, and no sound.
if echo "$up" | grep -q " ad show Banner"; then fail "a banner showed under the interstitial"; fi
echo "$up" | grep -q " sound listener 0.00" || fail "the sound stayed on"
if echo "$up" | grep -q " sound listener 1.00"; then fail "the sound came back under the interstitial"; fi
echo "$a" | sed -n "${closed_line},\$p" | head -5 | grep -q " sound listener 1.00" || fail "the sound did not come back"

# The next banner: 33 s of unpaused time after the last one before it.
last=$(echo "$a" | sed -n "1,${show_line}p" | grep " ad show Banner" | tail -1 | cut -d' ' -f1)
next=$(echo "$a" | sed -n "${closed_line},\$p" | grep " ad show Banner" | head -1 | cut -d' ' -f1)
[ -n "$last" ] && [ -n "$next" ] || fail "no banner before and after the interstitial"
awk -v l="$last" -v n="$next" -v s="$show_time" -v c="$closed_time" \
  'BEGIN { d = (n - l) - (c - s); exit !(d >= 32.9 && d <= 33.1) }' || fail "next banner at $next (last $last, paused $show_time .. $closed_time)"

# In the editor only back-fill zones are asked.
e=$("$game" --debug-build --autoplay --trace --seed 7 --seconds 40 --platform editor --data-dir "$data.editor" --resources "$resources")
echo "$e" | grep -q " ad load " || { echo "the editor asked nothing"; exit 1; }
if echo "$e" | grep " ad load " | grep -qv " CrosspromoBackFill "; then
  echo "the editor asked a zone other than back-fill:"; echo "$e" | grep " ad load "; exit 1
fi
echo ok
