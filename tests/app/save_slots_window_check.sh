#!/bin/sh
# The save-slot screen in a real window under an Xvfb of its own: the SLOTS
# button opens it, "New save" takes a snapshot, then a click on the row's
# note and typing (xdotool; shift+enter for a line feed, enter to confirm)
# rewrites the snapshot's note in its file.
# Usage: save_slots_window_check.sh GAME DATA_DIR [SCREENSHOT.png]
# Exit 77 (skipped) when the X tools are not installed.
game=$1
data=$2
keep=$3
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
. "$(dirname "$0")/own_display.sh"
start_own_display
rm -rf "$data" && mkdir -p "$data"
"$game" --dev-tools --seconds 90 --data-dir "$data" >"$data/game.log" 2>&1 &
gpid=$!

finish() {
  kill "$gpid" 2>/dev/null
  wait "$gpid" 2>/dev/null
  stop_own_display
  echo "$1"
  [ "$2" = 0 ] || grep -v '^  at ' "$data/game.log" | tail -20
  exit "$2"
}

i=0
until geometry=$(xdotool search --name Flipride getwindowgeometry 2>/dev/null | grep Position); do
  i=$((i + 1))
  [ $i -gt 40 ] && finish "FAIL: no game window" 1
  sleep 0.5
done
wx=$(echo "$geometry" | sed 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1/')
wy=$(echo "$geometry" | sed 's/.*Position: \([0-9]*\),\([0-9]*\).*/\2/')
# A click at a point of the 540 x 960 window.
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; sleep 0.4; }
snapshot() { ls "$data"/SaveSlots/*.dat 2>/dev/null | head -n 1; }

shot="$data/screen.ppm"
. "$(dirname "$0")/window_screen.sh"
answer_consent
# A first start shows the welcome gift over the menu: claim it (its claim
# button left of its label, 390 pixels above the bottom).
wait_pixel orange $((wx + 160)) $((wy + 960 - 390)) 60 "FAIL: the welcome gift never showed"
click 160 $((960 - 390))
# SLOTS is offered at the menu only: the menu's play button first (320
# wide, centred, its middle 165 pixels above the bottom).
wait_pixel orange $((wx + 270)) $((wy + 960 - 165)) 60 "FAIL: the menu never came up"

# SLOTS (bottom left), then "New save" (the panel's bottom left), until a
# snapshot file is there.
i=0
until [ -n "$(snapshot)" ]; do
  i=$((i + 1))
  [ $i -gt 30 ] && finish "FAIL: SLOTS and New save made no snapshot" 1
  click 80 922
  click 173 832
  sleep 0.5
done
file=$(snapshot)

# Open the list again and edit the first row's note. A slow game (a
# sanitizer build beside other tests) may miss a click, so the edit is
# tried again until the note is written, a few times at most.
note_of() { tr '\n' '|' < "$file" | sed 's/.*<info>\(.*\)<\/info>.*/\1/'; }
edit_note() {
  click 80 922
  sleep 1
  click 270 355
  sleep 0.5
  xdotool key --repeat 400 --delay 4 BackSpace
  xdotool type --delay 30 "typed in a window"
  xdotool key shift+Return
  xdotool type --delay 30 "second line"
  sleep 0.5
  [ -n "$keep" ] && import -window root "$keep" 2>/dev/null
  xdotool key Return
  j=0
  while [ $j -lt 10 ] && [ "$(note_of)" != "typed in a window|second line" ]; do
    j=$((j + 1))
    sleep 0.5
  done
}
i=0
until [ "$(note_of)" = "typed in a window|second line" ] || [ $i -ge 3 ]; do
  i=$((i + 1))
  edit_note
  # A missed click may have left the list or the field open.
  [ "$(note_of)" = "typed in a window|second line" ] || { xdotool key Escape; sleep 0.5; xdotool key Escape; sleep 0.5; }
done

note=$(note_of)
[ "$note" = "typed in a window|second line" ] || finish "FAIL: the snapshot's note is \"$note\"" 1
finish "PASS: a note typed in the window, line feed and all, is the snapshot's note" 0
