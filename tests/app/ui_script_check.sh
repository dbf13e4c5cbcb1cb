#!/bin/sh
# The screens worked by `game --ui-script` as a player would, headless:
#   play:  a new player claims the welcome gift, presses the home screen's
#          play button by name, rides one run (the bike rides itself) and
#          comes back to the menu, with a screenshot of the menu on the way;
#   modal: PLAY pressed, held, dragged and scrolled while the welcome-gift
#          pop-up is open starts no run; back (Escape) closes the pop-up;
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
screenshot SHOT
click PlayButton
expect-gone PlayButton 30
expect PlayButton 300
SCRIPT
sed -i "s|SHOT|$work/menu.png|" "$work/play.txt"
"$game" --headless --autoplay --ui-script "$work/play.txt" --data-dir "$work/play" >"$work/play.log" 2>&1 ||
  fail "play: exit code $? ($(tail -1 "$work/play.log"))"
[ "$(grep -c '^\[autoplay\] run started' "$work/play.log")" -eq 1 ] || fail "play: not exactly one run"
[ -s "$work/menu.png" ] || fail "play: no screenshot of the menu"
sed -n '/run finished/,$p' "$work/play.log" | grep -q '^\[autoplay\] scene loaded: Menu' ||
  fail "play: the run did not come back to the menu"

cat >"$work/modal.txt" <<'SCRIPT'
expect "Welcome gift"
wait 1
click PlayButton
hold PlayButton 0.5
drag PlayButton 0 1
scroll PlayButton -2
wait 3
expect "Welcome gift" 0
expect PlayButton 0
back
expect-gone "Welcome gift" 5
SCRIPT
"$game" --headless --autoplay --ui-script "$work/modal.txt" --data-dir "$work/modal" >"$work/modal.log" 2>&1 ||
  fail "modal: exit code $? ($(tail -1 "$work/modal.log"))"
if grep -q '^\[autoplay\] run started' "$work/modal.log"; then fail "modal: PLAY behind the pop-up started a run"; fi

# Bad lines, each refused before the start: the script, the fault's line,
# and the one line expected on standard error.
bad() {
  printf '%b' "$1" >"$work/bad.txt"
  "$game" --headless --ui-script "$work/bad.txt" --data-dir "$work/bad" >"$work/bad.out" 2>"$work/bad.err"
  code=$?
  [ "$code" -eq 2 ] || fail "bad \"$1\": exit code $code, expected 2"
  [ "$(cat "$work/bad.err")" = "game: $work/bad.txt:$2" ] || fail "bad \"$1\": $(cat "$work/bad.err")"
}
bad 'expect PlayButton\nclick\n' '2: expected click NAME'
bad '# a comment\n\npress PlayButton\n' '3: unknown action "press" (click, hold, drag, scroll, wait, expect, expect-gone, back, screenshot, quit)'
bad 'wait soon\n' '1: "soon" is not a number of seconds from 0'
bad 'hold PlayButton -1\n' '1: "-1" is not a number of seconds from 0'
bad 'expect "Welcome gift\n' '1: a quote is not closed'
bad 'drag List 0\n' '1: expected drag NAME DX DY'
"$game" --headless --ui-script "$work/no-such-script.txt" --data-dir "$work/bad" 2>"$work/bad.err"
[ $? -eq 2 ] && grep -qx "game: --ui-script: cannot read $work/no-such-script.txt" "$work/bad.err" ||
  fail "a missing script: $(cat "$work/bad.err")"
echo "PASS: the UI script plays the menu, a pop-up holds PLAY back, a bad line is refused"
