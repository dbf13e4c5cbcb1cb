#!/bin/sh
# The render figures: the software frame of a busy run at 540x960
# (build/bench/render_frame, p50 and p99), then the frame rate of the
# windowed game playing itself for 600 frames on a private Xvfb display
# (:93 unless DISPLAY_NUMBER says otherwise).
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$here/build}"
number="${DISPLAY_NUMBER:-93}"
"$build/bench/render_frame"
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "bench-render: Xvfb is not installed (apt-get install xvfb); no windowed figure"
  exit 0
fi
Xvfb ":$number" -screen 0 540x960x24 >/dev/null 2>&1 &
xvfb=$!
data=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
sleep 1
frames=600
start=$(date +%s.%N)
DISPLAY=":$number" "$build/app/game" --autoplay --frames "$frames" --data-dir "$data" >/dev/null
end=$(date +%s.%N)
echo "windowed_fps $(echo "$frames / ($end - $start)" | bc -l | cut -c1-5) (target 60, $frames frames under Xvfb)"
