#!/bin/sh
# A run started from the command line and played without a person: a timed
# level (level NAME) or a bonus ride (bonus). The session boots into the
# menu, plays that one run to its end, comes back to "Menu" with "MainGame"
# behind it and quits; the save decodes afterwards and holds what the run
# left (a level's best time, the unlocked bonus); a bonus ride collects gems
# from its road.
#
# Usage: direct_run_check.sh GAME DATADIR level NAME | bonus
set -u
game=$1
data=$2
kind=$3
name=${4:-}

rm -rf "$data"
mkdir -p "$data"
out="$data/session.log"
if [ "$kind" = level ]; then
  "$game" --headless --autoplay --level "$name" --seconds 300 --data-dir "$data" >"$out" 2>"$data/stderr.log"
else
  "$game" --headless --autoplay --bonus --seconds 300 --data-dir "$data" >"$out" 2>"$data/stderr.log"
fi
code=$?
fail() {
  echo "FAIL: $1"
  grep '^\[autoplay\]\|^\[direct\]' "$out"
  exit 1
}
[ "$code" -eq 0 ] || fail "exit code $code"

runs=$(grep -c '^\[autoplay\] run started' "$out")
[ "$runs" -eq 1 ] || fail "$runs runs started, expected the one run"
grep -q '^\[autoplay\] run finished: Victory None$' "$out" || fail "the run was not won"
# The return: "Menu" alone, then "MainGame" beside it, after the run.
sed -n '/run finished/,$p' "$out" | grep -q '^\[autoplay\] scene loaded: MainGame | loaded: Menu, MainGame$' ||
  fail "the run did not come back to the menu"
dump=$("$game" save dump --data-dir "$data" 2>&1) || fail "the save does not decode: $dump"
# The bike scaled in and out of the bonus ride leaves the physics quiet.
if grep -q '\[Physics\]' "$data/stderr.log"; then fail "physics errors: $(grep '\[Physics\]' "$data/stderr.log")"; fi

if [ "$kind" = level ]; then
  line=$(grep "^\[direct\] level $name finished: Victory None after " "$out") || fail "no summary of the level"
  best=$(echo "$line" | sed -n 's/.*best time \([0-9]*\) ms$/\1/p')
  [ -n "$best" ] && [ "$best" -gt 0 ] || fail "no best time in: $line"
  echo "$dump" | grep -q "^TimedLevel  (record, version 2)" || fail "no TimedLevel record in the save"
  echo "$dump" | tr -d ' \n' | grep -q "<string>$name</string></key><value><int>$best</int>" ||
    fail "the save does not hold the best time $best of $name"
  echo "PASS: level $name won, best time $best ms saved"
else
  line=$(grep '^\[direct\] bonus ride finished: Victory None after ' "$out") || fail "no summary of the bonus ride"
  seconds=$(echo "$line" | sed -n 's/.* after \([0-9]*\)\.[0-9] s.*/\1/p')
  [ -n "$seconds" ] && [ "$seconds" -ge 40 ] || fail "the ride did not last its 40 seconds: $line"
  # Gems lie on the ride's road and the bike collects them, besides the
  # currency its score turns into.
  road=$(echo "$line" | sed -n 's/.* soft (\([0-9]*\) from road gems).*/\1/p')
  [ -n "$road" ] && [ "$road" -gt 0 ] || fail "no gems collected from the road: $line"
  echo "$dump" | tr -d ' \n' | grep -q '<BonusModeSaveData><isUnlocked>true</isUnlocked>' ||
    fail "the save does not hold the unlocked bonus"
  echo "PASS: bonus ride won after $seconds s with $road gems from the road ($line)"
fi
