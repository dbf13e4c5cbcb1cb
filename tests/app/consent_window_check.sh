#!/bin/sh
# The consent screen in a real window under an Xvfb of its own: a first
# start with the shipped settings stops on the consent screen before the
# menu; a click on its accept button (xdotool) stores both consents as
# accepted and lets the game go on to the menu.
# Usage: consent_window_check.sh GAME ASSETS DATA_DIR [SCREENSHOT.ppm]
# Exit 77 (skipped) when the X tools are not installed.
game=$1
assets=$2
data=$3
keep=$4
for tool in Xvfb xdotool import python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
. "$(dirname "$0")/own_display.sh"
rm -rf "$data" && mkdir -p "$data/save" || exit 1
start_own_display
shot="$data/screen.ppm"
"$game" --seconds 30 --assets "$assets" --data-dir "$data/save" >"$data/game.log" 2>&1 &
gpid=$!

. "$(dirname "$0")/window_screen.sh"
find_game_window
# A point of the accept button beside its label: 100 pixels from the left of
# the 540 x 960 window, 741 from its top (the panel is 820 high and centred,
# the button 86 high with its bottom 106 above the panel's). The menu's play
# button is 320 wide and centred, its middle 165 pixels above the bottom.
ax=$((wx + 100))
ay=$((wy + 741))
px=$((wx + 140))
py=$((wy + 960 - 165))

wait_pixel orange "$ax" "$ay" 60 "FAIL: the consent screen's accept button never showed at $ax,$ay"
[ -n "$keep" ] && cp "$shot" "$keep"
sleep 2
is_orange "$(pixel $px $py)" && finish "FAIL: the menu came up behind the consent screen" 1
grep -q '^\[consent\] screen shown' "$data/game.log" || finish "FAIL: no consent screen reported" 1

xdotool mousemove "$ax" "$ay" click 1
# The menu comes up with the new player's welcome gift over it.
wait_pixel orange "$((wx + 160))" "$((wy + 960 - 390))" 60 "FAIL: the menu never came up after the consent was given"
grep -q '^\[consent\] answered: given' "$data/game.log" || finish "FAIL: the click was not taken as consent" 1

# The session ends by itself after its 30 s and saves.
wait "$gpid"
stop_own_display
"$game" save dump --data-dir "$data/save" >"$data/dump.txt" 2>&1
grep -q '{"GdprAccepted":1,"AgeRestrictedAccepted":1}' "$data/dump.txt" || {
  cat "$data/dump.txt"
  echo "FAIL: the save does not hold both consents as accepted"
  exit 1
}
echo "PASS: the consent screen held the start until a click accepted, and the save holds both consents"
