#!/bin/sh
# A box waiting in the inbox holds the home page's announcements back. Two
# new players play headless: the first one's start queues a box and leaves it
# unopened, so the welcome gift is neither shown nor granted; the second one
# opens and claims the box first, and is given the gift.
# Usage: announcement_waits_check.sh GAME WORKDIR
set -u
game=$1
work=$2
fail() {
  echo "FAIL: $1"
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
# The welcome gift's grants: resource sources with the item type "Gift",
# other than the tickets every new player is given.
gifts() {
  grep '"kind":"resource","flow":"Source"' "$work/$1/platform/product.jsonl" | grep '"itemType":"Gift"' |
    grep -vc '"currency":"Ticket"'
}
session() {
  name=$1
  shift
  "$game" --headless --autoplay --seconds 20 --data-dir "$work/$name" "$@" >"$work/$name.log" 2>&1 ||
    fail "$name: exit code $?"
  grep -q '^\[lootbox\] queued Box_Shop_Gem' "$work/$name.log" || fail "$name: no box queued"
}

session waiting --lootbox grant=Box_Shop_Gem
[ "$(gifts waiting)" -eq 0 ] || fail "the gift was granted while a box waited in the inbox"
"$game" save dump --data-dir "$work/waiting" >"$work/waiting-dump.txt" 2>&1
if grep -q '<string>welcome_gift_1</string>' "$work/waiting-dump.txt"; then
  fail "the gift was shown while a box waited in the inbox"
fi

session opened --lootbox grant=Box_Shop_Gem --lootbox open --lootbox claim
[ "$(gifts opened)" -eq 1 ] || fail "$(gifts opened) gift grants once the box was claimed, expected 1"
echo "PASS: the announcement waits for the inbox"
