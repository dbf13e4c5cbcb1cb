#!/bin/sh
# track_unfinished_check.sh GAME DATA_DIR: an autoplay ride cut short by the
# time bound has not reached the end, so it exits 1 and says it was still
# riding.
game="$1"; data="$2"
rm -rf "$data"
out=$("$game" --headless --track test --autoplay --seconds 2 --data-dir "$data" 2>/dev/null)
code=$?
echo "$out" | tail -n 1
[ "$code" -eq 1 ] || { echo "FAIL: exit $code, not 1"; exit 1; }
echo "$out" | grep -q "^track test: still riding at x" || { echo "FAIL: no still-riding line"; exit 1; }
echo "PASS: the unfinished ride failed"
