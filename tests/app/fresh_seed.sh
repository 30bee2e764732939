#!/bin/sh
# Runs that name no seed draw their own: two fresh installs get different device ids, each
# trace begins with its seed, and naming that seed plays the run again byte for byte.
set -eu
game="$1"; data="$2.$$"; resources="$3"
trap 'rm -rf "$data"' EXIT
rm -rf "$data"; mkdir -p "$data"
fail() { echo "$1"; exit 1; }
run() {
  name="$1"; shift
  "$game" --autoplay --seconds 20 --trace --data-dir "$data/$name" --resources "$resources" "$@" \
    > "$data/$name.trace" 2> "$data/$name.err" || { echo "run $name failed"; cat "$data/$name.err"; exit 1; }
}
seed_of() { sed -n '1s/^0\.00 app seed \([0-9][0-9]*\)$/\1/p' "$data/$1.trace"; }

run a; run b
a=$(seed_of a); b=$(seed_of b)
[ -n "$a" ] && [ -n "$b" ] || fail "a first line does not name the seed: $(head -1 "$data/a.trace") / $(head -1 "$data/b.trace")"
[ "$a" != "$b" ] || fail "two fresh runs drew the one seed $a"
[ -s "$data/a/device-id" ] && [ -s "$data/b/device-id" ] || fail "no device id was kept"
if cmp -s "$data/a/device-id" "$data/b/device-id"; then fail "two fresh installs share the device id $(cat "$data/a/device-id")"; fi

run replay --seed "$a"
cmp -s "$data/a.trace" "$data/replay.trace" || { diff "$data/a.trace" "$data/replay.trace" | head -20; fail "seed $a named: another trace"; }
cmp -s "$data/a/device-id" "$data/replay/device-id" || fail "seed $a named: another device id"

run named --seed 7
[ "$(head -1 "$data/named.trace")" = "0.00 app seed 7" ] || fail "a named seed's first line: $(head -1 "$data/named.trace")"
echo ok
