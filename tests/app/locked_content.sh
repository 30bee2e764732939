#!/bin/sh
# The built-in player never touches content still locked by progress. Every drag and tap of a
# colour, form, strew, decor piece or box pattern in whole_cycle.sh's run (seed 7, in
# <folder>/first.trace) names an item whose row in the catalogue opens at or below "CakeCount"
# at that moment: the deliveries won so far. The run's visits come at several counts, Tolly's
# best-form order (which asks for locked content) at 4.
set -eu
dir="$1"; resources="$2"
trace="$dir/first.trace"
[ -f "$trace" ] || { echo "no first cycle in $dir"; exit 1; }
holders="$resources/ConfigHolders"
awk '
  FILENAME != trace {
    # One catalogue row per line: its id and the progress step that opens it.
    if (match($0, /"_(color|decor|strew|form|pattern)Id": "[^"]+"/)) {
      row = substr($0, RSTART, RLENGTH)
      kind = row; sub(/^"_/, "", kind); sub(/Id".*$/, "", kind)
      id = row; sub(/^[^:]*: "/, "", id); sub(/"$/, "", id)
      if (match($0, /"_openOnCycle": [0-9]+/)) {
        step = substr($0, RSTART, RLENGTH); sub(/^.*: /, "", step)
        opens[kind ":" id] = step + 0
      }
    }
    next
  }
  / runner win$/ { cakes++ }
  / scene loaded Factory$/ { visits++; counts[cakes + 0] = 1 }
  / runner start [A-Za-z]* Tolly$/ { tolly = cakes + 0 }
  $2 == "autoplay" && ($3 == "tap" || $3 == "drag") {
    name = $4; sub(/\(Clone\)$/, "", name); key = ""
    if (name ~ /^Decor[0-9]+$/) key = "decor:decor" substr(name, 6)
    else if (name ~ /^StrewJar_/) key = "strew:" substr(name, 10)
    else if (name ~ /^DyeFlask_/) key = "color:" substr(name, 10)
    else if (name ~ /^ColorButton_/) key = "color:" substr(name, 13)
    else if (name ~ /^FormButton_/) key = "form:" substr(name, 12)
    else if (name ~ /^PatternButton_/) key = "pattern:" substr(name, 15)
    if (key == "") next
    if (!(key in opens)) { print "no catalogue row for " $4 ": " $0; bad = 1; next }
    kind = key; sub(/:.*$/, "", kind); seen[kind]++
    if (cakes + 0 < opens[key]) {
      print "touched at CakeCount " cakes + 0 " though it opens at " opens[key] ": " $0; bad = 1
    }
  }
  END {
    split("color decor strew form pattern", kinds, " ")
    for (i = 1; i <= 5; i++) if (!seen[kinds[i]]) { print "no " kinds[i] " was touched"; bad = 1 }
    n = 0; for (c in counts) n++
    if (n < 3) { print "factory visits at only " n " CakeCount values"; bad = 1 }
    # Tolly flies after the factory visit: the wins before that flight were the count in it.
    if (tolly != 4) { print "Tolly was served at CakeCount " tolly ", not 4"; bad = 1 }
    exit bad
  }
' trace="$trace" "$holders/ColorsConfigHolder.json" "$holders/DecorsConfigHolder.json" "$holders/StrewsConfigHolder.json" \
  "$holders/FormsConfigHolder.json" "$holders/PatternsConfigHolder.json" "$trace"
echo ok
