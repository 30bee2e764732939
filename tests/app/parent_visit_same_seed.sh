#!/bin/sh
# The parent's visit writes the device's date into the mail link; on simulated time that date
# comes from the simulated device clock, so two runs with one seed print the same trace.
set -eu
game="$1"; dir="$2"; resources="$3"
rm -rf "$dir"; mkdir -p "$dir"
for n in 1 2; do
  "$game" --autoplay --autoplay-visit parent --trace --seed 7 --seconds 60 \
    --data-dir "$dir/run$n" --resources "$resources" > "$dir/run$n.trace" || { tail -20 "$dir/run$n.trace"; exit 1; }
done
grep -q "url mailto:.*Date%3A%202026-01-05%2009%3A00%3A" "$dir/run1.trace" ||
  { echo "no mail link dated by the simulated clock:"; grep "url mailto:" "$dir/run1.trace" || true; exit 1; }
if ! cmp -s "$dir/run1.trace" "$dir/run2.trace"; then
  echo "one seed, two traces:"; diff "$dir/run1.trace" "$dir/run2.trace" | head -20 || true; exit 1
fi
echo ok
