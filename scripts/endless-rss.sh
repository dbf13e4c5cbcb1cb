#!/bin/sh
# Sixty minutes of simulated endless play headless (build/bench/endless_rss):
# checks that the resident set stays under 64 MB and does not grow after the
# fifth minute (by more than 1 MB, the allocator's own slack).
#
# Usage: scripts/endless-rss.sh [BUILD_DIR]
set -eu
build=${1:-build}
bench="$build/bench/endless_rss"
[ -x "$bench" ] || { echo "endless-rss: $bench is missing (build the benchmarks first)" >&2; exit 2; }
out=$("$bench" --benchmark_format=console 2>&1 | grep 'BM_EndlessHourRss')
echo "$out"
value() { echo "$out" | sed -n "s/.*$1=\([0-9.]*\)\([kM]\{0,1\}\).*/\1 \2/p" | awk '{ v=$1; if ($2=="k") v*=1000; if ($2=="M") v*=1000000; print v }'; }
peak=$(value rss_peak_MB)
growth=$(value rss_growth_after_minute5_MB)
echo "peak ${peak} MB, growth after minute 5 ${growth} MB"
awk -v p="$peak" -v g="$growth" 'BEGIN { exit !(p < 64 && g < 1) }' || { echo "FAIL: over the limits"; exit 1; }
echo "PASS"
