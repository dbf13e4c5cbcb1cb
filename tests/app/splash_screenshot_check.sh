#!/bin/sh
# The splash as `game --headless --frames 40 --screenshot` draws it: the
# loading bar's orange fill on its dark track, a light percentage under the
# bar and the version text near the bottom (the 540 x 960 layout of
# assets/scenes/MarmoSplash.json).
# Usage: splash_screenshot_check.sh GAME DATA_DIR
# Exit 77 (skipped) when ImageMagick's convert or python3 is not installed.
game=$1
data=$2
for tool in convert python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
rm -rf "$data" && mkdir -p "$data"
"$game" --headless --frames 40 --screenshot "$data/splash.png" --data-dir "$data" >"$data/game.log" 2>&1 ||
  { cat "$data/game.log"; echo "FAIL: the screenshot run failed"; exit 1; }
convert "$data/splash.png" -depth 8 "ppm:$data/splash.ppm" || { echo "FAIL: cannot read the screenshot"; exit 1; }
python3 - "$data/splash.ppm" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace(): pos += 1
    end = pos
    while not data[end:end + 1].isspace(): end += 1
    fields.append(data[pos:end])
    pos = end
width, height = int(fields[1]), int(fields[2])
pos += 1
def px(x, y):
    i = pos + 3 * (y * width + x)
    return data[i], data[i + 1], data[i + 2]
def count(x0, x1, y0, y1, test):
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if test(*px(x, y)))
orange = lambda r, g, b: r > 200 and 100 < g < 190 and b < 90
light = lambda r, g, b: r > 200 and g > 200 and b > 200
blue = lambda r, g, b: b > 150 and b > r + 30
faults = []
# The bar's row: the fill starts at its left end, the track is still dark at its right end.
if not orange(*px(100, 692)): faults.append("no orange fill at the bar's left end %s" % (px(100, 692),))
if orange(*px(440, 692)) or light(*px(440, 692)): faults.append("the bar is full or missing at its right end")
if count(200, 340, 728, 770, light) < 100: faults.append("no percentage under the bar")
if count(200, 340, 900, 932, blue) < 40: faults.append("no version text at the bottom")
if faults:
    print("FAIL: " + "; ".join(faults))
    sys.exit(1)
print("PASS: the splash shows its loading bar, percentage and version")
PY
