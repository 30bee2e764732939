#!/bin/sh
# A whole cycle on a fresh data folder prints the same trace byte for byte with the same seed
# as whole_cycle.sh's run (seed 7, in <folder>/first.trace), and another with another seed.
# Both must match the traces kept in <reference folder>: a change that alters the trace on
# purpose updates them in the same commit (a release build's run prints the same bytes).
set -eu
game="$1"; dir="$2"; resources="$3"; reference="$4"
[ -f "$dir/first.trace" ] || { echo "no first cycle in $dir"; exit 1; }
rm -rf "$dir/seed7" "$dir/seed8"
"$game" --autoplay --trace --seed 7 --data-dir "$dir/seed7" --resources "$resources" > "$dir/seed7.trace" & a=$!
"$game" --autoplay --trace --seed 8 --data-dir "$dir/seed8" --resources "$resources" > "$dir/seed8.trace" & b=$!
wait $a || { echo "seed 7 failed"; tail -20 "$dir/seed7.trace"; exit 1; }
wait $b || { echo "seed 8 failed"; tail -20 "$dir/seed8.trace"; exit 1; }
if ! cmp -s "$dir/first.trace" "$dir/seed7.trace"; then
  echo "one seed, two traces:"; diff "$dir/first.trace" "$dir/seed7.trace" | head -20 || true; exit 1
fi
if cmp -s "$dir/first.trace" "$dir/seed8.trace"; then echo "seeds 7 and 8 printed the same trace"; exit 1; fi
for seed in 7 8; do
  if ! cmp -s "$reference/seed$seed.trace" "$dir/seed$seed.trace"; then
    echo "seed $seed's trace differs from $reference/seed$seed.trace:"
    diff "$reference/seed$seed.trace" "$dir/seed$seed.trace" | head -20 || true; exit 1
  fi
done
echo ok
