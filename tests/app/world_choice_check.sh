#!/bin/sh
# `game --world N` without a person: the session plays endless runs in world
# N on that world's own road (every chunk ridden is one of world N's, apart
# from the first-run tutorial's), and the save holds world N as selected,
# its high score and its achievements moved, while world 0's stay untouched.
#
# Usage: world_choice_check.sh GAME DATADIR WORLD
set -u
game=$1
data=$2
world=$3

rm -rf "$data"
mkdir -p "$data"
out="$data/session.log"
"$game" --headless --autoplay --world "$world" --seconds 150 --data-dir "$data" >"$out" 2>"$data/stderr.log"
code=$?
# The road: a second session records every chunk ridden (the developer
# tools snapshot and restore the save, so the first session's save stays
# apart).
"$game" --headless --autoplay --dev-tools --world "$world" --seconds 100 --data-dir "$data/road" >"$data/road.log" 2>&1 ||
  code=$?
fail() {
  echo "FAIL: $1"
  grep '^\[autoplay\] run\|^\[world\]' "$out"
  exit 1
}
[ "$code" -eq 0 ] || fail "exit code $code"
grep -q "^\[world\] world $world unlocked and selected$" "$out" || fail "world $world was not selected"
runs=$(grep -c '^\[autoplay\] run finished' "$out")
[ "$runs" -ge 1 ] || fail "no run finished"

chunks=$("$game" chunks --data-dir "$data/road" 2>&1) || fail "no chunk recordings: $chunks"
own=$(echo "$chunks" | grep -c "^W${world}_")
others=$(echo "$chunks" | sed 1d | grep -v "^W${world}_" | grep -v '^W0_Tutorial ')
[ "$own" -ge 3 ] || fail "only $own chunks of world $world ridden: $chunks"
[ -z "$others" ] || fail "chunks of another world ridden: $others"

dump=$("$game" save dump --data-dir "$data" 2>&1) || fail "the save does not decode: $dump"
flat=$(echo "$dump" | tr -d '\n' | sed 's/>  */>/g')
echo "$flat" | grep -q "<lastSelectedWorld>$world</lastSelectedWorld>" || fail "world $world is not the selected world"
# The endless high scores are a list by world index.
scores=$(echo "$dump" | grep -o '<HighScores [^>]*highScore="[0-9]*"' | sed 's/.*highScore="\([0-9]*\)"/\1/')
score=$(echo "$scores" | sed -n "$((world + 1))p")
[ -n "$score" ] && [ "$score" -gt 0 ] || fail "no high score of world $world (scores by world: $(echo $scores))"
progress_of() {
  echo "$flat" | grep -o "<string>$1</string></key><value><BaseAchievementSaveState><stepsCompleted>[0-9]*</stepsCompleted><stepsClaimed>[0-9]*</stepsClaimed><achievementProgress>[0-9.]*</achievementProgress>" |
    sed 's/.*<achievementProgress>\([0-9.]*\)<.*/\1/'
}
for ach in PlayRuns Score; do
  p=$(progress_of "ACH_W${world}_$ach")
  [ -n "$p" ] && [ "${p%.*}" -gt 0 ] || fail "ACH_W${world}_$ach did not move (progress '$p')"
  p0=$(progress_of "ACH_W0_$ach")
  [ "${p0%.*}" = 0 ] || fail "ACH_W0_$ach moved in world $world (progress '$p0')"
done
echo "PASS: world $world: $runs runs on its own road ($own of its chunks), high score $score, ACH_W${world}_Score $(progress_of "ACH_W${world}_Score")"
