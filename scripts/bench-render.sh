#!/bin/sh
# The render figures: the software frame of a busy run at 540x960
# (build/bench/render_frame, p50 and p99, with and without bloom), then the
# frame rate of the windowed game playing itself for 600 frames on an Xvfb
# display of its own (a free number, as the windowed checks pick it).
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$here/build}"
"$build/bench/render_frame"
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "bench-render: Xvfb is not installed (apt-get install xvfb); no windowed figure"
  exit 0
fi
. "$here/tests/app/own_display.sh"
start_own_display
data=$(mktemp -d)
trap 'stop_own_display; rm -rf "$data"' EXIT
# Two runs, 60 and 660 frames long: their difference leaves the start-up out.
ride() {
  rm -rf "$data"/*
  start=$(date +%s.%N)
  "$build/app/game" --autoplay --frames "$1" --data-dir "$data" >/dev/null
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}
short=$(ride 60)
long=$(ride 660)
echo "windowed_fps $(echo "600 / ($long - $short)" | bc -l | cut -c1-5) (target 60, 600 frames under Xvfb)"
if grep -q '"BLOOM_PERFORMANCE"' "$data/prefs.json" 2>/dev/null; then
  echo "bloom: the bloom check made it cheaper or switched it off ($(grep -A0 BLOOM_PERFORMANCE "$data/prefs.json" | tr -d ' '))"
else
  echo "bloom: on at full quality"
fi
