#!/bin/sh
# The screens worked by `game --ui-script` as a player would, headless:
#   play:  a new player claims the welcome gift, presses the home screen's
#          play button by name, rides one run (the bike rides itself) and
#          comes back to the menu;
#   modal: PLAY pressed while the welcome-gift pop-up is open starts no run;
#   bad:   a bad line is refused with one line naming file, line and fault,
#          exit code 2.
# Usage: ui_script_check.sh GAME WORKDIR
set -u
game=$1
work=$2
fail() {
  echo "FAIL: $1"
  exit 1
}
rm -rf "$work"
mkdir -p "$work"

cat >"$work/play.txt" <<'SCRIPT'
# the new player's gift first: it holds the menu until answered
expect "Welcome gift"
click Claim
expect-gone "Welcome gift" 5
wait 1
click PlayButton
expect-gone PlayButton 30
expect PlayButton 300
SCRIPT
"$game" --headless --autoplay --ui-script "$work/play.txt" --data-dir "$work/play" >"$work/play.log" 2>&1 ||
  fail "play: exit code $? ($(tail -1 "$work/play.log"))"
[ "$(grep -c '^\[autoplay\] run started' "$work/play.log")" -eq 1 ] || fail "play: not exactly one run"
sed -n '/run finished/,$p' "$work/play.log" | grep -q '^\[autoplay\] scene loaded: Menu' ||
  fail "play: the run did not come back to the menu"

cat >"$work/modal.txt" <<'SCRIPT'
expect "Welcome gift"
wait 1
click PlayButton
hold PlayButton 0.5
wait 3
expect "Welcome gift" 0
expect PlayButton 0
SCRIPT
"$game" --headless --autoplay --ui-script "$work/modal.txt" --data-dir "$work/modal" >"$work/modal.log" 2>&1 ||
  fail "modal: exit code $? ($(tail -1 "$work/modal.log"))"
if grep -q '^\[autoplay\] run started' "$work/modal.log"; then fail "modal: PLAY behind the pop-up started a run"; fi

printf 'expect PlayButton\nclick\n' >"$work/bad.txt"
"$game" --headless --ui-script "$work/bad.txt" --data-dir "$work/bad" >"$work/bad.out" 2>"$work/bad.err"
code=$?
[ "$code" -eq 2 ] || fail "bad: exit code $code, expected 2"
grep -qx "game: $work/bad.txt:2: expected click NAME" "$work/bad.err" || fail "bad: $(cat "$work/bad.err")"
echo "PASS: the UI script plays the menu, a pop-up holds PLAY back, a bad line is refused"
