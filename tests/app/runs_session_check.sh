#!/bin/sh
# The runs tracker's session is the analytics session: a first start stores
# the session number it ran in, a restart a minute after the last save is
# the same session (its run counts go on), and a restart a quarter of an
# hour later is a new one (its counts start again).
#
# Usage: runs_session_check.sh GAME DATADIR
set -u
game=$1
data=$2

rm -rf "$data"
mkdir -p "$data"
dump="$data/dump.txt"
fail() {
  echo "FAIL: $1"
  sed -n '/^RunsTracker/,/^$/p' "$dump" 2>/dev/null
  exit 1
}
# play CLOCK: forty seconds of autoplay with the device clock at CLOCK, then
# the save as dumped.
play() {
  "$game" --headless --autoplay --seconds 40 --clock "$1" --data-dir "$data" >"$data/play.log" 2>&1 ||
    fail "exit code $? at $1"
  "$game" save dump --data-dir "$data" >"$dump" || fail "the save does not dump"
}
tracker() { sed -n '/^RunsTracker/,/^$/p' "$dump"; }
value() { sed -n "s/.*<$1>\([0-9-]*\)<\/$1>.*/\1/p" | head -1; }
session() { tracker | sed -n '/<session>/,/<\/session>/p' | value "$1"; }
lifetime() { tracker | value countEndless; }

play 2027-03-01T10:00:00Z
first=$(session sessionID)
[ "$first" -ge 1 ] || fail "the first start stored session '$first'"
runs1=$(session countEndless)
[ "$runs1" -ge 1 ] && [ "$runs1" = "$(lifetime)" ] || fail "first session counts $runs1 of $(lifetime) runs"

# Forty seconds of play end at 10:00:40: a minute later is the same session.
play 2027-03-01T10:01:40Z
[ "$(session sessionID)" = "$first" ] || fail "a restart a minute later is session $(session sessionID), not $first"
runs2=$(session countEndless)
[ "$runs2" -gt "$runs1" ] && [ "$runs2" = "$(lifetime)" ] || fail "the same session counts $runs2 of $(lifetime) runs"

play 2027-03-01T10:20:00Z
[ "$(session sessionID)" -gt "$first" ] || fail "a restart a quarter of an hour later kept session $first"
runs3=$(session countEndless)
[ "$runs3" -ge 1 ] && [ "$runs3" -lt "$(lifetime)" ] || fail "the new session counts $runs3 of $(lifetime) runs"

echo "PASS: sessions $first, $first, $(session sessionID)"
