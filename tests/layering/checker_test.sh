#!/bin/sh
# The include-order checker on a small tree: three planted upward includes, each named by
# file and line, and nothing else; allowed includes (own folder, lower folders, the
# engine's include root, unlisted test folders) pass.
set -u
checker=$1
fixture=$2
out=$("$checker" "$fixture" "$fixture/include_order.txt")
rc=$?
expected='core/BackKey.cpp:3: includes "ui/Popup.h" of ui, which is above core in include_order.txt
platform/engine/Bad.h:2: includes "core/Clock.h" of core, which is above platform in include_order.txt
plexa/Holder.h:2: includes "plexa/crosspromo/Icon.h" of plexa/crosspromo, which is above plexa in include_order.txt
3 include(s) reach above their library'
if [ "$rc" -ne 1 ] || [ "$out" != "$expected" ]; then
  printf 'exit %s, output:\n%s\nexpected exit 1, output:\n%s\n' "$rc" "$out" "$expected"
  exit 1
fi
"$checker" "$fixture" "$fixture/no-such-order.txt" 2>/dev/null
rc=$?
if [ "$rc" -ne 2 ]; then
  echo "a missing order file gave exit $rc, expected 2"
  exit 1
fi
