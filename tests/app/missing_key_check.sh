#!/bin/sh
# A save whose key file is gone, or broken: the start says so in exactly one
# line on standard error (what the player can do, no stack trace), exits 2
# and leaves the save as it was.
# Usage: missing_key_check.sh GAME DATADIR
set -u
game=$1
data=$2

fail() {
  echo "FAIL: $1"
  exit 1
}
rm -rf "$data"
mkdir -p "$data"
"$game" --headless --frames 30 --data-dir "$data" >"$data/first.log" 2>&1 || fail "the first start exited $?"
cp "$data/prefs.json" "$data/prefs.before"

check() {  # case, expected text
  "$game" --headless --frames 30 --data-dir "$data" >"$data/$1.out" 2>"$data/$1.err"
  code=$?
  [ "$code" = 2 ] || fail "$1: exit $code, not 2"
  lines=$(wc -l <"$data/$1.err")
  [ "$lines" = 1 ] || fail "$1: $lines lines on standard error: $(cat "$data/$1.err")"
  grep -q "^game: no save keys: .*save.key $2" "$data/$1.err" || fail "$1: $(cat "$data/$1.err")"
  grep -q "put that save.key back" "$data/$1.err" || fail "$1: no word on what to do: $(cat "$data/$1.err")"
  cmp -s "$data/prefs.json" "$data/prefs.before" || fail "$1: the save was changed"
}

mv "$data/save.key" "$data/save.key.kept"
check missing "is missing or unreadable"
printf 'garbage\n' >"$data/save.key"
chmod 600 "$data/save.key"
check malformed "is malformed"

mv "$data/save.key.kept" "$data/save.key"
"$game" --headless --frames 30 --data-dir "$data" >"$data/again.log" 2>&1 || fail "the start with the key file back exited $?"
echo "PASS: a missing or broken key file is one line and exit 2"
