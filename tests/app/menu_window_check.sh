#!/bin/sh
# The menu in a real window under an Xvfb of its own: it comes up with the
# new player's welcome gift, whose backdrop keeps a click on the play button
# behind it from starting a run; once the gift is claimed, a click on the
# play button (xdotool) starts a run, which takes the menu away.
# Usage: menu_window_check.sh GAME DATA_DIR [SCREENSHOT.ppm]
# Exit 77 (skipped) when the X tools are not installed.
game=$1
data=$2
keep=$3
for tool in Xvfb xdotool import python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
. "$(dirname "$0")/own_display.sh"
start_own_display
rm -rf "$data" && mkdir -p "$data"
shot="$data/screen.ppm"
"$game" --seconds 60 --data-dir "$data" >"$data/game.log" 2>&1 &
gpid=$!

. "$(dirname "$0")/window_screen.sh"

# The play button's centre on screen (the button sits 165 pixels above the
# bottom of the 540 x 960 window, across its middle).
find_game_window
answer_consent
bx=$((wx + 270))
by=$((wy + 960 - 165))
# The welcome gift's claim button, left of its label, 390 pixels above
# the bottom.
gx=$((wx + 160))
gy=$((wy + 960 - 390))

wait_pixel orange "$gx" "$gy" 60 "FAIL: the welcome gift's claim button never showed at $gx,$gy"
xdotool mousemove "$bx" "$by" click 1
sleep 2
is_orange "$(pixel $gx $gy)" ||
  finish "FAIL: a click on the play button behind the welcome gift started a run" 1
xdotool mousemove "$gx" "$gy" click 1

wait_pixel orange "$bx" "$by" 60 "FAIL: the menu's play button never showed at $bx,$by"
[ -n "$keep" ] && cp "$shot" "$keep"

xdotool mousemove "$bx" "$by" click 1
wait_pixel other "$bx" "$by" 30 "FAIL: the click on the play button started no run"
finish "PASS: the menu showed its play button and a click on it started a run" 0
