#!/bin/sh
# An unattended endless session: boot, menu, several endless runs on world 0,
# each spawning road ahead and removing it behind, ending by a crash or a
# fall, the return to "Menu" with "MainGame" behind it after each, and a save
# that decodes.
#
# Usage: endless_autoplay_check.sh GAME SECONDS DATADIR
set -u
game=$1
seconds=$2
data=$3

rm -rf "$data"
mkdir -p "$data"
out="$data/session.log"
"$game" --headless --autoplay --seconds "$seconds" --data-dir "$data" >"$out" 2>"$data/stderr.log"
code=$?
fail() {
  echo "FAIL: $1"
  grep '^\[autoplay\]' "$out"
  exit 1
}
[ "$code" -eq 0 ] || fail "exit code $code"

finished=$(grep -c '^\[autoplay\] run finished: ' "$out")
[ "$finished" -ge 2 ] || fail "$finished runs finished, expected at least 2"
# Endless runs end by a crash (Obstacle) or a fall (OutOfBounds), or, for a
# bike wedged without progress, by the rider's restart (RunReset).
bad=$(grep '^\[autoplay\] run finished: ' "$out" | grep -cv 'run finished: Defeat \(Obstacle\|OutOfBounds\|RunReset\)$')
[ "$bad" -eq 0 ] || fail "a run ended otherwise than by a crash, a fall or a restart"
# Each run's road is spawned ahead of the bike; a run that gets past its
# first chunks also has the ones far behind removed (a crash on the start
# chunks leaves nothing behind yet).
grep '^\[autoplay\] run road: ' "$out" | while read -r _ _ _ spawned _ _ removed _; do
  [ "$spawned" -gt "$removed" ] || exit 1
done || fail "a run's road did not spawn ahead of the bike"
grep '^\[autoplay\] run road: ' "$out" | grep -qv ' 0 removed,' || fail "no run removed the road behind it"
roads=$(grep -c '^\[autoplay\] run road: ' "$out")
[ "$roads" -eq "$finished" ] || fail "$roads road lines for $finished runs"
# After each run: "Menu" alone, then "MainGame" beside it.
menus=$(grep -c '^\[autoplay\] scene loaded: MainGame | loaded: Menu, MainGame$' "$out")
[ "$menus" -ge "$finished" ] || fail "$menus returns to the menu for $finished runs"
# Every world is world 0: the first-run and menu flows pick it.
if grep -q 'No world settings\|No world manager' "$out" "$data/stderr.log"; then fail "a reader had no world"; fi
"$game" save check --data-dir "$data" >/dev/null || fail "the save does not decode"
echo "PASS: $finished endless runs"
