#!/bin/sh
# The menu in a real window under an Xvfb of its own: it comes up, and a
# click on its play button (xdotool) starts a run, which takes the menu away.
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

finish() {
  kill "$gpid" 2>/dev/null
  wait "$gpid" 2>/dev/null
  stop_own_display
  echo "$1"
  [ "$2" = 0 ] || cat "$data/game.log"
  exit "$2"
}

# The colour of one screen pixel as "r g b".
pixel() {
  import -window root -depth 8 "ppm:$shot" 2>/dev/null || return 1
  python3 - "$shot" "$1" "$2" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace(): pos += 1
    if data[pos:pos + 1] == b'#':
        pos = data.index(b'\n', pos)
        continue
    end = pos
    while not data[end:end + 1].isspace(): end += 1
    fields.append(data[pos:end])
    pos = end
width = int(fields[1])
pos += 1
x, y = int(sys.argv[2]), int(sys.argv[3])
i = pos + 3 * (y * width + x)
print(data[i], data[i + 1], data[i + 2])
PY
}

is_orange() {
  set -- $1
  [ "$1" -gt 200 ] && [ "$2" -gt 100 ] && [ "$2" -lt 190 ] && [ "$3" -lt 90 ]
}

# The window, then the play button's centre on screen (the button sits 165
# pixels above the bottom of the 540 x 960 window, across its middle).
i=0
until geometry=$(xdotool search --name Flipride getwindowgeometry 2>/dev/null | grep Position); do
  i=$((i + 1))
  [ $i -gt 40 ] && finish "FAIL: no game window" 1
  sleep 0.5
done
wx=$(echo "$geometry" | sed 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1/')
wy=$(echo "$geometry" | sed 's/.*Position: \([0-9]*\),\([0-9]*\).*/\2/')
bx=$((wx + 270))
by=$((wy + 960 - 165))

i=0
until is_orange "$(pixel $bx $by)"; do
  i=$((i + 1))
  [ $i -gt 60 ] && finish "FAIL: the menu's play button never showed at $bx,$by ($(pixel $bx $by))" 1
  sleep 0.5
done
[ -n "$keep" ] && cp "$shot" "$keep"

xdotool mousemove "$bx" "$by" click 1
i=0
while is_orange "$(pixel $bx $by)"; do
  i=$((i + 1))
  [ $i -gt 30 ] && finish "FAIL: the click on the play button started no run" 1
  sleep 0.5
done
finish "PASS: the menu showed its play button and a click on it started a run" 0
