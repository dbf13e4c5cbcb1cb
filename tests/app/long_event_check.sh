#!/bin/sh
# An event whose configured duration reaches past the end of the calendar
# runs: its window ends on the calendar's last day instead of stopping the
# game. The level event LevelEvent_Sprint, started directly, on a copy of the
# shipped assets with a duration of 9,000,000,000,000,000,000 ticks.
#
# Usage: long_event_check.sh GAME ASSETS WORKDIR
set -u
game=$1
assets=$2
work=$3

rm -rf "$work"
mkdir -p "$work/data"
cp -r "$assets" "$work/assets"
file="$work/assets/events/LevelEvent_Sprint.json"
sed -i 's/"duration": { "ticks": [0-9]* }/"duration": { "ticks": 9000000000000000000 }/' "$file"
grep -q '"ticks": 9000000000000000000' "$file" || { echo "FAIL: the duration was not changed"; exit 1; }
"$game" --headless --autoplay --event LevelEvent_Sprint --clock 2023-01-04T09:00 --seconds 300 \
  --assets "$work/assets" --data-dir "$work/data" >"$work/out" 2>"$work/err"
code=$?
if [ "$code" -ne 0 ] || grep -q 'out_of_range\|terminate' "$work/err"; then
  echo "FAIL: exit $code"
  sed 's/^/  | /' "$work/err"
  exit 1
fi
grep -q "^\[direct\] event LevelEvent_Sprint finished: " "$work/out" || { echo "FAIL: no summary of the event run"; exit 1; }
rm -rf "$work"
echo "PASS: the long event ran"
