#!/bin/sh
# The trace checker against the project's reference: a trace of known forms passes; planted lines
# of unknown categories and forms, and moves inside scene changes, are each named by file and
# line, and nothing else.
set -u
checker=$1
reference=$2
fixture=$3
out=$("$checker" "$reference" "$fixture/known.trace")
rc=$?
if [ "$rc" -ne 0 ]; then
  printf 'known lines: exit %s, output:\n%s\n' "$rc" "$out"
  exit 1
fi
out=$("$checker" "$reference" "$fixture/planted.trace")
rc=$?
out=$(printf '%s\n' "$out" | sed "s|^$fixture/||")
expected='planted.trace:2: no form in the reference: 0.00 kit asset platform 2x
planted.trace:3: no form in the reference: 0.00 log Saved Id = 1
planted.trace:4: no form in the reference: 1.00 autoplay wiggle PlayButton
planted.trace:5: no form in the reference: 1.00 app stopped after many frames
planted.trace:6: no form in the reference: not a trace line
planted.trace:8: a move inside a scene change: 3.00 autoplay tap PlayButton
planted.trace:13: a move inside a scene change: 3.62 autoplay tap PlayButton
7 line(s) break the trace reference'
if [ "$rc" -ne 1 ] || [ "$out" != "$expected" ]; then
  printf 'planted lines: exit %s, output:\n%s\nexpected exit 1, output:\n%s\n' "$rc" "$out" "$expected"
  exit 1
fi
"$checker" "$fixture/known.trace" "$fixture/known.trace" >/dev/null 2>&1
rc=$?
if [ "$rc" -ne 2 ]; then
  echo "a reference without a table of forms gave exit $rc, expected 2"
  exit 1
fi
echo ok
