#!/bin/sh
# Lootboxes end to end through the game: a headless session grants a box
# through the lootbox reward and opens it (the opening is saved at once);
# the process is killed before the claim; the next session finds the same
# pending result and claims it: the box leaves the inbox, is counted, and
# its cards are in the saved collections. A bad --lootbox step is one line
# and exit code 2.
# usage: lootbox_check.sh GAME DATA_DIR
set -u
game=$1
data=$2
box=Box_Progression
rm -rf "$data"
mkdir -p "$data/save"
fail() { echo "FAIL: $1"; grep -v '^  at ' "$data/first.log" "$data/second.log" 2>/dev/null | tail -20; exit 1; }

# The session is killed once it has opened the box. Its bound is game time,
# far past the opening, so a loaded machine only makes the wait longer; a
# session that ends by itself opened nothing.
"$game" --headless --seconds 900 --lootbox "grant=$box" --lootbox open --data-dir "$data/save" > "$data/first.log" 2>&1 &
pid=$!
until grep -q '^\[lootbox\] opened ' "$data/first.log"; do
  if ! kill -0 $pid 2>/dev/null; then
    grep -q '^\[lootbox\] opened ' "$data/first.log" && break
    fail "the first session opened nothing"
  fi
  sleep 0.1
done
kill -9 $pid 2>/dev/null || fail "the first session ended before it was killed"
wait $pid 2>/dev/null
grep -q "^\[lootbox\] queued $box (1 in the inbox)" "$data/first.log" || fail "the box was not queued"
opened=$(sed -n 's/^\[lootbox\] opened //p' "$data/first.log")
dump=$("$game" save dump --data-dir "$data/save" 2>&1) || fail "the killed session's save does not decode: $dump"
echo "$dump" | grep -q '<openingResult rolls="1">' || fail "no pending result was saved: $dump"
echo "$dump" | grep -q "<LootboxRewardMetaData box=\"$box\" type=\"ProgressionReward\" origin=\"Cheat\" />" ||
  fail "the box is not queued in the save"

"$game" --headless --frames 30 --lootbox claim --data-dir "$data/save" > "$data/second.log" 2>&1 || fail "the second session failed"
claimed=$(sed -n 's/^\[lootbox\] claimed //p' "$data/second.log")
test -n "$claimed" || fail "nothing was claimed"
test "$claimed" = "$opened" || fail "claimed \"$claimed\" but opened \"$opened\""
dump=$("$game" save dump --data-dir "$data/save" 2>&1) || fail "the claimed save does not decode: $dump"
echo "$dump" | grep -q '<openingResult' && fail "the result is still pending: $dump"
echo "$dump" | grep -q '<LootboxType>ProgressionReward</LootboxType>' || fail "the claimed box was not counted"
echo "$dump" | grep -q '<inbox />' || fail "the inbox is not empty: $dump"
# Every cosmetic card of the regular part is now owned.
regular=$(echo "$claimed" | sed 's/.*: regular \([^;]*\);.*/\1/')
for card in $(echo "$regular" | tr ',' '\n' | sed 's/^ *//; s/ x[0-9]*$//' | grep -v '^Currency_'); do
  echo "$dump" | grep -q "id=\"$card\"" || fail "the claimed card $card is not in the save"
done

out=$("$game" --headless --lootbox nope 2>&1)
test $? -eq 2 || fail "a bad step was accepted"
test "$out" = 'game: --lootbox: "nope" is none of grant=BOX, open, claim' || fail "unexpected message: $out"
echo "PASS: opened $opened; killed; the same result claimed after the restart"
