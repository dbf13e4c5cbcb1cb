#!/bin/sh
# Challenges and achievements end to end: a headless autoplay session plays
# endless runs until the first challenge ("Play 1 run") is Completed and the
# first step of the world's run-count achievement is reached, both saved
# (200 s of game time: a revived run can last well over a minute),
# and the rewarded-video track's day is saved from the first session on;
# a second start of the game changes none of them ("game save dump" before
# and after agree on the three records).
# usage: progression_check.sh GAME DATA_DIR
set -u
game=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
fail() { echo "FAIL: $1"; exit 1; }

"$game" --headless --autoplay --seconds 200 --data-dir "$data" > "$data/first.log" 2>&1 || fail "the session failed"
grep -q '\[autoplay\] run started' "$data/first.log" || fail "no run was played"
# The records of the challenges, the achievements and the rewarded-video
# track, as the dump shows them.
records() {
  "$game" save dump --data-dir "$data" 2>&1 |
    awk '/^(Challenges|Achievements|RVRewardTrack) +\(record/{on=1} on&&/^$/{on=0} on'
}
before=$(records)
echo "$before" | grep -q '^Challenges  (record, version 1)$' || fail "no Challenges record of version 1"
echo "$before" | grep -q '^Achievements  (record, version 1)$' || fail "no Achievements record of version 1"
echo "$before" | grep -q '^RVRewardTrack  (record, version 1)$' || fail "no RVRewardTrack record of version 1"
echo "$before" | grep -A6 '<string>CH_PlayRuns_1</string>' | grep -q '<currentChallengeState>Completed</currentChallengeState>' ||
  fail "the first challenge is not completed"
echo "$before" | grep -A6 '<string>ACH_W0_PlayRuns</string>' | grep -q '<stepsCompleted>[1-9]' ||
  fail "no achievement step was completed"

# A restart that plays no run: the states read back and are written unchanged.
"$game" --headless --frames 120 --data-dir "$data" > "$data/second.log" 2>&1 || fail "the second start failed"
after=$(records)
test "$before" = "$after" || fail "the states changed across a restart"
echo "PASS: a challenge completed, an achievement step reached and the track's day saved, unchanged after a restart"
