#!/bin/sh
# Two fresh installs run with one seed print the same trace byte for byte; another seed, another.
set -eu
game="$1"; data="$2.$$"; resources="$3"
trap 'rm -rf "$data"' EXIT
rm -rf "$data"; mkdir -p "$data"
run() {
  "$game" --autoplay --seconds 30 --trace --seed "$1" --data-dir "$data/$2" --resources "$resources" \
    > "$data/$2.trace" 2>&1 || { echo "run $2 (seed $1) failed"; cat "$data/$2.trace"; exit 1; }
}
run 7 a; run 7 b; run 8 c
if ! cmp -s "$data/a.trace" "$data/b.trace"; then
  echo "one seed, two traces:"; diff "$data/a.trace" "$data/b.trace" || true; exit 1
fi
if cmp -s "$data/a.trace" "$data/c.trace"; then echo "seeds 7 and 8 printed the same trace"; exit 1; fi
echo ok
