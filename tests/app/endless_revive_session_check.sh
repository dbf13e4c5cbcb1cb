#!/bin/sh
# A long unattended endless session: many runs, each offered a revive after
# its first crash (taken: the bike respawns at the chunk start and rides on)
# and after its second (turned down: the run ends), points scored from
# distance and flips, and the world's high scores saved. A second start of
# the game reads them back: its first run reports the same best score, and
# `game save dump` shows them unchanged.
#
# Usage: endless_revive_session_check.sh GAME SECONDS DATADIR
set -u
game=$1
seconds=$2
data=$3

rm -rf "$data"
mkdir -p "$data"
out="$data/session.log"
fail() {
  echo "FAIL: $1"
  grep '^\[autoplay\] \(run\|revive\|respawned\)' "$out" | tail -40
  exit 1
}
"$game" --headless --autoplay --seconds "$seconds" --data-dir "$data" >"$out" 2>"$data/stderr.log" ||
  fail "exit code $?"

started=$(grep -c '^\[autoplay\] run started ' "$out")
finished=$(grep -c '^\[autoplay\] run finished: ' "$out")
# A run with its revive lasts about a minute: at least one every three.
least=$((seconds / 180))
[ "$finished" -ge "$least" ] || fail "$finished runs finished, expected at least $least"
taken=$(grep -c '^\[autoplay\] revive answered: Success$' "$out")
declined=$(grep -c '^\[autoplay\] revive answered: Cancelled$' "$out")
respawns=$(grep -c '^\[autoplay\] respawned at ' "$out")
[ "$taken" -ge $((least / 2)) ] || fail "$taken revives taken, expected at least $((least / 2))"
# The session may end during the camera's pan back, before the respawn.
[ "$respawns" -ge $((taken - 1)) ] && [ "$respawns" -le "$taken" ] ||
  fail "$respawns respawns for $taken revives taken"
# A revived bike rides on: after its respawn it crashes again (the second
# offer) rather than the run simply ending.
[ "$declined" -ge $((taken - 1)) ] || fail "$declined second offers for $taken revived runs"
# Every offer of a run is answered once, the first taken and the second
# turned down, and only a turned-down one ends the run.
awk '
  /^\[autoplay\] run started /        { offers = 0 }
  /^\[autoplay\] revive offered: /    { offers++; if (offers > 2) exit 1 }
  /^\[autoplay\] revive answered: /   { want = offers == 1 ? "Success" : "Cancelled"; if ($4 != want) exit 1 }
' "$out" || fail "an offer was answered out of turn"

# Points: every finished run reports its score; most runs score.
scored=$(grep '^\[autoplay\] run score: ' "$out" | grep -cv 'run score: 0,')
[ "$scored" -ge $((finished * 3 / 4)) ] || fail "only $scored of $finished runs scored"
best=$(grep '^\[autoplay\] run score: ' "$out" | sed 's/.*run score: \([0-9]*\),.*/\1/' | sort -n | tail -1)
[ "$best" -gt 0 ] || fail "no run scored"

# The save holds the best run and every finished run of world 0.
dump="$data/dump.txt"
"$game" save dump --data-dir "$data" >"$dump" || fail "the save does not dump"
attribute() { sed -n "s/.*<HighScores .* $1=\"\([0-9.]*\)\".*/\1/p" "$dump" | head -1; }
element() { sed -n "s/.*<$1>\([0-9]*\)<\/$1>.*/\1/p" "$dump" | head -1; }
saved=$(attribute highScore)
[ "$saved" = "$best" ] || fail "saved high score $saved, best run $best"
runs=$(element totalWorldRuns)
[ "$runs" = "$finished" ] || fail "saved $runs world runs for $finished finished"
lifetime=$(element countEndless)
[ "$lifetime" -ge "$finished" ] && [ "$lifetime" -le "$started" ] || fail "runs tracker counts $lifetime runs"

# A restart reads them back.
again="$data/restart.log"
"$game" --headless --autoplay --seconds 120 --data-dir "$data" >"$again" 2>>"$data/stderr.log" ||
  fail "the restart failed"
first=$(grep '^\[autoplay\] run score: ' "$again" | head -1)
[ -n "$first" ] || fail "no run finished after the restart"
echo "$first" | grep -q "best before $saved\$" || fail "after the restart: '$first', saved best $saved"
"$game" save dump --data-dir "$data" >"$dump.2" || fail "the save does not dump after the restart"
[ "$(sed -n "s/.*<HighScores .* highScore=\"\([0-9]*\)\".*/\1/p" "$dump.2")" -ge "$saved" ] ||
  fail "the high score went down after the restart"
echo "PASS: $finished runs, $taken revived, best score $best kept across a restart"
