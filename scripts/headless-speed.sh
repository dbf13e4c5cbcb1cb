#!/bin/sh
# How much faster than real time the whole game runs headless: plays
# `game --headless --autoplay --seconds S` (default 600) RUNS times (default
# 3) on a fresh data folder each and prints each run's ratio of game seconds
# to wall seconds, then the best (target: 1000 or more with a release
# build). Other work on the machine slows it: check `uptime` and take the best.
#
# Usage: scripts/headless-speed.sh [BUILD_DIR] [SECONDS] [RUNS]
set -eu
build=${1:-build}
seconds=${2:-600}
runs=${3:-3}
game="$build/app/game"
[ -x "$game" ] || { echo "headless-speed: $game is missing (build the game first)" >&2; exit 2; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
best=0
i=0
while [ "$i" -lt "$runs" ]; do
  i=$((i + 1))
  rm -rf "${data:?}"/*
  start=$(date +%s.%N)
  "$game" --headless --autoplay --seconds "$seconds" --data-dir "$data" >/dev/null 2>&1 ||
    { echo "headless-speed: the game failed (run $i)" >&2; exit 1; }
  end=$(date +%s.%N)
  ratio=$(echo "$seconds / ($end - $start)" | bc -l)
  printf 'run %d: %.2f s wall, %.0fx real time\n' "$i" "$(echo "$end - $start" | bc -l)" "$ratio"
  best=$(echo "if ($ratio > $best) $ratio else $best" | bc -l)
done
printf 'headless_speed %.0fx real time (best of %d, %s s of game time)\n' "$best" "$runs" "$seconds"
