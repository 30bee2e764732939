#!/bin/sh
# What a player saved survives a damaged data folder: a preference out of range, a preference
# file that is a folder, a killed save's temporaries; and a folder the game cannot use is said.
set -eu
game="$1"; data="$2.$$"; resources="$3"
trap 'rm -rf "$data"' EXIT
rm -rf "$data"
run() { "$game" --autoplay --seconds 10 --seed 1 --trace --data-dir "$1" --resources "$resources"; }
fail() { echo "$1"; [ -n "${2:-}" ] && echo "$2"; exit 1; }

# 1. Answers given, then a float past the float range and a whole number past any float slipped in.
run "$data/range" > /dev/null
sed -i 's/"floats": {/"floats": {\n\t\t"Big": 1e39,\n\t\t"Long": 9999999999999999999999999999999999999999,/' "$data/range/prefs.json"
grep -q '"Big": 1e39' "$data/range/prefs.json" || fail "could not plant the value"
for start in 2 3; do
  out=$(run "$data/range" 2>&1)
  if echo "$out" | grep -Eq "autoplay tap (Age|Consent|Terms)"; then fail "start $start: the first-run windows were asked again" "$out"; fi
  echo "$out" | grep -q "scene load start City" || fail "start $start: no change to City" "$out"
done
[ ! -e "$data/range/prefs.json.corrupt" ] || fail "the preferences were called corrupt"

# 2. A preference file that is a folder: kept aside, and the game plays on to the city.
mkdir -p "$data/folder/prefs.json/inside"
out=$(run "$data/folder" 2>&1) || fail "a folder for preferences: exit $?" "$out"
echo "$out" | grep -q "scene load start City" || fail "a folder for preferences: no change to City" "$out"
[ -d "$data/folder/prefs.json.unreadable/inside" ] || fail "the folder was not kept aside"
[ -f "$data/folder/prefs.json" ] || fail "no new preferences were saved"

# 3. A killed save's temporaries are gone after the next start.
: > "$data/range/prefs.json.tmp.4242.0"
run "$data/range" > /dev/null
[ ! -e "$data/range/prefs.json.tmp.4242.0" ] || fail "a stale temporary stayed"

# 4. No resources, or a data folder that is a file: one line on standard error, exit 1.
: > "$data/a-file"
for args in "--resources $data/none --data-dir $data/x" "--resources $resources --data-dir $data/a-file"; do
  set +e; err=$("$game" --frames 1 $args 2>&1 >/dev/null); status=$?; set -e
  [ "$status" -eq 1 ] || fail "$args: exit $status, not 1" "$err"
  [ "$(echo "$err" | wc -l)" -eq 1 ] && [ -n "$err" ] || fail "$args: not one line on standard error" "$err"
done
echo ok
