#!/bin/sh
# A parent's visit at the first main menu, then the rating at the second.
#   cycle: one whole cycle in Russian on a fresh folder: every link of the visit once, the
#          mail in plain ASCII; at the second visit the rating goes to the store; a second
#          run on that folder offers no rating.
#   gate:  with the sum gate answered right, each link follows a "gate pass".
# With a trace checker and the trace reference after the mode, each run's trace is held against it.
set -eu
game="$1"; data="$2.$$"; resources="$3"; mode="$4"; checker="${5:-}"; reference="${6:-}"
trap 'rm -rf "$data" "$data.trace"' EXIT
rm -rf "$data"
fail() { echo "$1"; exit 1; }
check() {
  [ -n "$checker" ] || return 0
  printf '%s\n' "$1" > "$data.trace"
  "$checker" "$reference" "$data.trace" || fail "the trace breaks its reference"
}
# The lines of the n-th main-menu visit, up to the next scene.
visit() { awk -v n="$1" '/ scene loaded /{ if (/ scene loaded MainMenu$/) k++; in_visit = (k == n && / MainMenu$/) } in_visit' | cut -d' ' -f2-; }
publisher="url market://search?q=pub:Example"
video="url https://video.example.com/c/zindles-candy-factory"

if [ "$mode" = gate ]; then
  out=$("$game" --autoplay --autoplay-visit parent --parental-gate math --autoplay-gate pass --seconds 70 --seed 1 --trace \
        --data-dir "$data" --resources "$resources")
  check "$out"
  got=$(echo "$out" | visit 1 | grep -E "^(gate pass|url )" | sed 's/^url mailto:.*/url mailto:/' | tr '\n' ';')
  want="gate pass;url https://www.example.com/privacy-policy.html;gate pass;url https://www.example.com/terms-of-use.html;"
  want="${want}gate pass;url mailto:;gate pass;$publisher;gate pass;$publisher;gate pass;$video;"
  [ "$got" = "$want" ] || fail "gate: got \"$got\", want \"$want\""
  echo ok; exit 0
fi

out=$("$game" --autoplay --autoplay-visit parent --language ru --trace --seed 7 --data-dir "$data" --resources "$resources") ||
  fail "the cycle did not end with status 0"
check "$out"
echo "$out" | grep -q " cycle end 1$" || fail "no end of cycle"
first=$(echo "$out" | visit 1)
got=$(echo "$first" | grep "^url " | sed 's/^url mailto:.*/url mailto:/' | tr '\n' ';')
want="url https://www.example.com/privacy-policy.html;url https://www.example.com/terms-of-use.html;url mailto:;"
want="${want}$publisher;$publisher;$video;"
[ "$got" = "$want" ] || fail "first visit: got \"$got\", want \"$want\""
# The people tablet sent away with the back key, the press in the trace.
got=$(echo "$first" | grep -E "^(autoplay back|popup close PeopleTablet)$" | head -2 | tr '\n' ';')
[ "$got" = "autoplay back;popup close PeopleTablet;" ] || fail "the tablet's back key: got \"$got\""
mail=$(echo "$first" | grep "^url mailto:" | cut -d' ' -f2-)
echo "$mail" | LC_ALL=C grep -q '[^ -~]' && fail "the mail link is not plain ASCII: $mail"
case "$mail" in *" "*|*"+"*) fail "a space or + in the mail link: $mail";; esac
echo "$mail" | grep -q "%D0%9E%D1%82%D0%B7%D1%8B%D0%B2" || fail "the Russian subject is not in percent bytes: $mail"
echo "$mail" | grep -q "%28UTC%2B00%29" || fail "no escaped (UTC+00) in the mail link: $mail"
# The rating at the second visit: offered, agreed, the store page.
got=$(echo "$out" | visit 2 | grep -E '^(popup show PopupRate|analytics .*CR_PUSH/RATE=|url )' | tr '\n' ';')
# The popup counts its opening as it shows; the stack writes the line once it is up.
want='analytics MIRABOLT_ANALYTICS CR_PUSH/RATE="Rate-Open";popup show PopupRate;'
want="${want}"'analytics MIRABOLT_ANALYTICS CR_PUSH/RATE="Rate-Agree";url market://details?id=com.example.app;'
[ "$got" = "$want" ] || fail "second visit: got \"$got\", want \"$want\""

# The next run's first menu visit comes at six cakes, a count that asks, but the player has voted.
again=$("$game" --autoplay --trace --seed 7 --seconds 45 --data-dir "$data" --resources "$resources")
echo "$again" | grep -q " scene loaded MainMenu$" || fail "the second run did not reach the menu"
grep -q '"CakeCount": 6' "$data/prefs.json" || fail "the second run's menu visit was not at six cakes"
echo "$again" | grep -q "PopupRate\|Rate-Open" && fail "the second run offered the rating again"
echo ok
