# Sourced by the windowed checks after start_own_display, with the game
# started in the background: its pid in gpid, its output in $data/game.log
# and the screenshot file in shot.
#   finish MESSAGE CODE  stops the game and the display, prints MESSAGE (and
#                        the game's output unless CODE is 0), exits with CODE
#   pixel X Y            the colour of one screen pixel as "r g b"
#   is_orange "R G B"    the orange of the game's main buttons
#   find_game_window     waits for the game window; its corner in wx, wy
#   answer_consent       a first start asks for consent: clicks the consent
#                        screen's accept button until the game reports the
#                        answer (after find_game_window)
#   wait_pixel orange|other X Y TRIES MESSAGE
#                        polls the pixel every half second until it is (or
#                        is no longer) orange; after TRIES polls it fails
#                        with MESSAGE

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

find_game_window() {
  i=0
  until geometry=$(xdotool search --name Flipride getwindowgeometry 2>/dev/null | grep Position); do
    i=$((i + 1))
    [ $i -gt 40 ] && finish "FAIL: no game window" 1
    sleep 0.5
  done
  wx=$(echo "$geometry" | sed 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1/')
  wy=$(echo "$geometry" | sed 's/.*Position: \([0-9]*\),\([0-9]*\).*/\2/')
}

wait_pixel() {
  i=0
  while :; do
    if is_orange "$(pixel "$2" "$3")"; then [ "$1" = orange ] && return 0; else [ "$1" = other ] && return 0; fi
    i=$((i + 1))
    [ $i -gt "$4" ] && finish "$5 ($(pixel "$2" "$3"))" 1
    sleep 0.5
  done
}

# The accept button of the consent screen: 100 pixels from the left of the
# 540 x 960 window, 741 from its top.
answer_consent() {
  i=0
  until grep -q '^\[consent\] answered' "$data/game.log"; do
    i=$((i + 1))
    [ $i -gt 60 ] && finish "FAIL: the first start's consent screen was never answered" 1
    grep -q '^\[consent\] screen shown' "$data/game.log" && xdotool mousemove $((wx + 100)) $((wy + 741)) click 1
    sleep 0.5
  done
}
