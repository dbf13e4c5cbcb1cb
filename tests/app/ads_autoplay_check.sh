#!/bin/sh
# A returning player's unattended session: headless autoplay for SECONDS of
# game time with the first-run tutorial behind them. The advertising record
# (platform/ads.jsonl) must hold an interstitial after every third finished
# run and at no other time, each with its revenue report, and the product
# analytics record (platform/product.jsonl) the run events: a start, a fail
# and a completion per run and one watched event per interstitial.
#
# Usage: ads_autoplay_check.sh GAME ASSETS SECONDS WORKDIR
set -u
game=$1
assets=$2
seconds=$3
work=$4

fail() {
  echo "FAIL: $1"
  exit 1
}

rm -rf "$work"
mkdir -p "$work/data"
cp -r "$assets" "$work/assets"
tutorial="$work/assets/tutorials/FirstRunTutorial.json"
sed -i 's/"state": "NotStarted"/"state": "Completed"/' "$tutorial"
grep -q '"state": "Completed"' "$tutorial" || fail "the tutorial asset could not be marked completed"

"$game" --headless --autoplay --seconds "$seconds" --data-dir "$work/data" --assets "$work/assets" \
  >"$work/session.log" 2>"$work/stderr.log"
code=$?
[ "$code" -eq 0 ] || fail "exit code $code"

ads="$work/data/platform/ads.jsonl"
product="$work/data/platform/product.jsonl"
[ -s "$ads" ] || fail "no advertising record"
[ -s "$product" ] || fail "no product analytics record"

finished=$(grep -c '^\[autoplay\] run finished: ' "$work/session.log")
[ "$finished" -ge 9 ] || fail "$finished runs finished, expected at least 9"

count() { grep -c "$1" "$2"; }
starts=$(count '"kind":"progression","status":"Start","progression01":"Endless"' "$product")
fails=$(count '"kind":"progression","status":"Fail","progression01":"Endless"' "$product")
completes=$(count '"kind":"progression","status":"Complete","progression01":"Endless"' "$product")
[ "$completes" -eq "$finished" ] || fail "$completes completions for $finished finished runs"
# A death is a fail: the one a revive undid and the one that ended the run.
revived=$(grep -c '^\[autoplay\] respawned at ' "$work/session.log")
deaths=$((finished + revived))
[ "$fails" -eq "$deaths" ] || fail "$fails fails for $deaths deaths ($finished finished runs, $revived revived)"
[ "$starts" -ge "$finished" ] || fail "$starts starts for $finished finished runs"

shown=$(count '"kind":"interstitial","placement":"","shown":true' "$ads")
revenue=$(count '"kind":"revenue","format":"Interstitial","adUnit":"local-interstitial","network":"LocalTestNetwork"' "$ads")
watched=$(count '"name":"InterstitialWatched:AfterEndless"' "$product")
[ "$shown" -ge 3 ] || fail "$shown interstitials shown"
[ "$revenue" -eq "$shown" ] || fail "$revenue revenue reports for $shown interstitials"
[ "$watched" -eq "$shown" ] || fail "$watched watched events for $shown interstitials"

# The two records merged by time: C for a finished run, I for an
# interstitial. Three runs before each interstitial, at most three after the
# last one.
time_of() { sed 's/.*"time":\([0-9.eE+-]*\).*/\1/'; }
order=$({
  grep '"kind":"progression","status":"Complete"' "$product" | time_of | sed 's/$/ C/'
  grep '"kind":"interstitial","placement":"","shown":true' "$ads" | time_of | sed 's/$/ I/'
} | sort -g | awk '{ printf "%s", $2 }')
echo "$order" | awk '{
  n = split($0, parts, "I")
  for (i = 1; i < n; i++) if (parts[i] != "CCC") { print "segment " i ": " parts[i]; exit 1 }
  if (length(parts[n]) > 3) { print "trailing: " parts[n]; exit 1 }
}' || fail "interstitials are not after every third run: $order"
echo "PASS: $shown interstitials over $finished runs"
