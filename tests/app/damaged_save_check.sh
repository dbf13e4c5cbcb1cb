#!/bin/sh
# One changed character in the middle of the main file's secured value: the
# game starts from the backup with all its progress, says so in one line,
# keeps the damaged file aside, and its saves never replace the good backup
# with the file that did not load.
#
# Usage: damaged_save_check.sh GAME DATADIR
set -u
game=$1
data=$2

rm -rf "$data"
mkdir -p "$data"
fail() {
  echo "FAIL: $1"
  exit 1
}
runs() { sed -n '/^RunsTracker/,/^$/p' "$1" | sed -n 's/.*<countEndless>\([0-9]*\)<\/countEndless>.*/\1/p' | head -1; }

"$game" --headless --autoplay --seconds 60 --data-dir "$data" >"$data/play.log" 2>&1 || fail "the first session exited $?"
# The backup holds all the progress, as it does after any two saves in a row.
cp "$data/prefs.json" "$data/prefs.json.bak"
"$game" save dump --data-dir "$data" >"$data/before.txt" || fail "the first session's save does not dump"
before=$(runs "$data/before.txt")
[ "${before:-0}" -ge 1 ] || fail "the first session stored '$before' runs"

# Another Base64 character halfway through the secured value.
awk '/"_secured_":/ {
  i = index($0, "{\"string\": \"") + 12; j = index(substr($0, i), "\"") - 1; m = i + int(j / 2)
  c = substr($0, m, 1); $0 = substr($0, 1, m - 1) (c == "A" ? "B" : "A") substr($0, m + 1)
} { print }' "$data/prefs.json" >"$data/damaged.json" && mv "$data/damaged.json" "$data/prefs.json"
"$game" save check --data-dir "$data" >/dev/null 2>&1 && fail "the damaged main file still decodes"

# Long enough for the saves of the first frames and a second start.
"$game" --headless --frames 240 --data-dir "$data" >"$data/start.log" 2>&1 || fail "the start on a damaged save exited $?"
lines=$(grep -c "starting from the backup" "$data/start.log")
[ "$lines" = 1 ] || fail "$lines lines say the game starts from the backup"
ls "$data"/prefs.json.unreadable-* >/dev/null 2>&1 || fail "the damaged main file was not kept aside"
"$game" --headless --frames 60 --data-dir "$data" >"$data/again.log" 2>&1 || fail "the next start exited $?"
"$game" save check --data-dir "$data" >"$data/check.txt" 2>&1 || fail "the save does not check: $(cat "$data/check.txt")"
"$game" save dump --data-dir "$data" >"$data/after.txt" || fail "the save does not dump"
after=$(runs "$data/after.txt")
[ "$after" = "$before" ] || fail "$before runs before the damage, $after after it"
cp "$data/prefs.json.bak" "$data/prefs.json"
"$game" save dump --data-dir "$data" >"$data/backup.txt" || fail "the backup does not dump"
[ "$(runs "$data/backup.txt")" = "$before" ] || fail "the backup holds $(runs "$data/backup.txt") runs, not $before"


# A broken record is one line naming it and the layer, with no stack trace:
# the trace of a reader says nothing about a damaged file.
"$(dirname "$game")/game-save-damage" "$data" damage RunsTracker not-base64 || fail "could not damage the RunsTracker record"
"$game" --headless --frames 60 --data-dir "$data" >"$data/record.log" 2>&1 || fail "the start on a broken record exited $?"
lines=$(grep -c "\[RunsTracker\] Unable to deserialize save data! Base64 layer" "$data/record.log")
[ "$lines" = 1 ] || fail "$lines lines name the broken RunsTracker record"
if grep -q '^  at ' "$data/record.log"; then fail "a stack trace follows the broken record's line"; fi

echo "PASS: $before runs kept through a damaged main file"
