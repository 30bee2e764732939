#!/bin/sh
# An hour in the background: reminders go out while the app is away and are taken back on
# its return; in the editor the back end takes none.
set -eu
game="$1"; data="$2.$$"; resources="$3"
trap 'rm -rf "$data"' EXIT
lines() { grep -E "^[0-9.]+ (push|app) (cancel|schedule|paused|resumed)" | cut -d' ' -f2-; }
rm -rf "$data"
got=$("$game" --autoplay --seconds 40 --background 20:3600 --seed 1 --trace --data-dir "$data" --resources "$resources" | lines | tr '\n' ';')
want="push cancel;app paused;push schedule 5;app resumed;push cancel;"
[ "$got" = "$want" ] || { echo "android: got \"$got\", want \"$want\""; exit 1; }
rm -rf "$data"
got=$("$game" --autoplay --seconds 40 --background 20:3600 --seed 1 --platform editor --trace --data-dir "$data" --resources "$resources" | lines | tr '\n' ';')
want="push cancel;app paused;push schedule 0;app resumed;push cancel;"
[ "$got" = "$want" ] || { echo "editor: got \"$got\", want \"$want\""; exit 1; }
"$game" --background 20 --frames 1 >/dev/null 2>&1 && { echo "a background without its length ran"; exit 1; }
[ $? -eq 2 ] || { echo "a bad --background did not exit 2"; exit 1; }
echo ok
