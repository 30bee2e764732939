#!/bin/sh
# The first-run titles as a newcomer's run prints them: right to left in Arabic, as written in English.
set -eu
game="$1"; data="$2.$$"; resources="$3"
trap 'rm -rf "$data"' EXIT
for run in "ar rtl" "en ltr"; do
  set -- $run
  rm -rf "$data"
  trace=$("$game" --language "$1" --autoplay --trace --seconds 10 --seed 1 --data-dir "$data" --resources "$resources")
  for label in "AppName Common.AppName" "AgeTitle FirstRun.Age.Title" "TermsTitle FirstRun.Terms.Title"; do
    echo "$trace" | grep -q "text $label $2: ." || { echo "--language $1: no \"text $label $2:\" line"; echo "$trace"; exit 1; }
  done
done
echo "$trace" | grep -q "text AppName Common.AppName ltr: Zindles Candy Factory$" || { echo "en: app name not as written"; exit 1; }
echo ok
