#!/bin/sh
# Game events played through the real game without a person, on a scripted
# local clock: two sessions of the level event LevelEvent_Trail and two of the
# score showdown ScoreShowdown_Valley, each second session a restart on the
# first one's save. The level event keeps its drawn stages and moves on one
# stage per won run; the showdown keeps its racers, counts its runs and keeps
# its best score; the tickets spent at 09:00 come back after the three-hour
# cooldown, across the restart.
#
# Usage: game_events_check.sh GAME DATADIR
set -u
game=$1
data=$2

rm -rf "$data"
mkdir -p "$data"
fail() {
  echo "FAIL: $1"
  grep -h '^\[direct\]' "$data"/*.log
  exit 1
}
# session NAME EVENT CLOCK: one headless session; its "[direct]" line.
session() {
  "$game" --headless --autoplay --event "$2" --clock "$3" --seconds 300 --data-dir "$data/save" \
    >"$data/$1.log" 2>"$data/$1.err" || fail "$1: exit code $?"
  runs=$(grep -c '^\[autoplay\] run started' "$data/$1.log")
  [ "$runs" -eq 1 ] || fail "$1: $runs runs started, expected the one run"
  grep "^\[direct\] event $2 finished: " "$data/$1.log" || fail "$1: no summary of the event run"
}

level1=$(session level1 LevelEvent_Trail 2023-01-04T09:00)
echo "$level1" | grep -q 'finished: Victory None after .* stage 1 of 4 won, levels .*, tickets 4$' ||
  fail "the first stage was not won with one ticket spent: $level1"
drawn=$(echo "$level1" | sed -n 's/.*, levels \([^,]*,[^,]*,[^,]*,[^,]*\), tickets.*/\1/p')
[ -n "$drawn" ] || fail "no drawn levels in: $level1"

show1=$(session show1 ScoreShowdown_Valley 2023-01-04T09:05)
echo "$show1" | grep -q ', runs 1, tickets 3$' || fail "the first showdown run did not count: $show1"
best1=$(echo "$show1" | sed -n 's/.*, best \([0-9]*\), place.*/\1/p')
[ -n "$best1" ] || fail "no best score in: $show1"

dump=$("$game" save dump --data-dir "$data/save" 2>&1) || fail "the save does not decode: $dump"
echo "$dump" | grep -q '^GameEvents  (record, version 0)' || fail "no GameEvents record in the save"
echo "$dump" | grep -q '^Ticket Currency  (record, version 0)' || fail "no Ticket Currency record in the save"
echo "$dump" | grep -q '<GameEventID>LevelEvent_Trail</GameEventID>' || fail "the level event is not saved"

# The restarts: 12:30 is past the cooldown of the ticket spent at 09:00.
level2=$(session level2 LevelEvent_Trail 2023-01-04T12:30)
echo "$level2" | grep -q "stage 2 of 4 won, levels $drawn, tickets 3\$" ||
  fail "the restarted level event did not go on from its saved stage ($drawn): $level2"
show2=$(session show2 ScoreShowdown_Valley 2023-01-04T12:35)
echo "$show2" | grep -q ', runs 2, tickets 2$' || fail "the restarted showdown lost its runs: $show2"
best2=$(echo "$show2" | sed -n 's/.*, best \([0-9]*\), place.*/\1/p')
[ -n "$best2" ] && [ "$best2" -ge "$best1" ] || fail "the best score $best1 was not kept: $show2"
if grep -h 'GameEvent\|LevelGameEvent\|ScoreGameEvent' "$data"/*.err | grep -qi 'error\|could not'; then
  fail "event errors: $(grep -h 'GameEvent' "$data"/*.err)"
fi
echo "PASS: level event stages 1 and 2 of $drawn won across a restart; showdown best $best1 then $best2 over 2 runs"
