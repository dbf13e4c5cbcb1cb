#!/bin/sh
# Two headless sessions of a new player on a scripted clock (10:30 UTC on
# 1 March 2027, then the next day). Leaving the foreground at the end of
# the first plans the return notifications: the notification store
# (platform/notifications.json) must hold them, translated and inside the
# 9:00-21:00 window of the following days. The welcome-gift announcement
# shows on the first menu and is claimed once: one grant with the source
# "Gift" in the product-analytics record (beside the new player's event
# tickets, also a gift), its id saved as seen, and no grant
# in the second session; the announcement for existing users is passed over.
#
# Usage: promotions_check.sh GAME ASSETS WORKDIR
set -u
game=$1
assets=$2
work=$3

fail() {
  echo "FAIL: $1"
  exit 1
}

rm -rf "$work"
mkdir -p "$work/data"
session() {
  TZ=UTC "$game" --headless --autoplay --seconds 20 --clock "$1" --data-dir "$work/data" --assets "$assets" \
    >"$work/session$2.log" 2>"$work/stderr$2.log"
  code=$?
  [ "$code" -eq 0 ] || fail "session $2: exit code $code"
}

session 2027-03-01T10:30:00Z 1
store="$work/data/platform/notifications.json"
[ -s "$store" ] || fail "no notification store"
planned=$(grep -c '"deliveryTime": "2027-03-0[2-9]T' "$store")
[ "$planned" -ge 3 ] || fail "$planned notifications planned for the next days, expected a daily and two returns"
outside=$(grep '"deliveryTime": ' "$store" | grep -vc 'T\(09\|1[0-9]\|20\):[0-5][0-9]\|T21:00:00')
[ "$outside" -eq 0 ] || fail "$outside notifications outside the waking hours"
untranslated=$(grep -c '"\(title\|body\)": "Notifications/' "$store")
[ "$untranslated" -eq 0 ] || fail "$untranslated texts left as terms"
grep -q '"kind":"background"' "$work/data/platform/notifications.jsonl" || fail "the store never saw the app leave"

product="$work/data/platform/product.jsonl"
# The welcome gift's grants: resource sources with the item type "Gift",
# other than the tickets every new player is given.
gift_grants() { grep '"kind":"resource","flow":"Source"' | grep '"itemType":"Gift"' | grep -vc '"currency":"Ticket"'; }
gifts=$(gift_grants <"$product")
[ "$gifts" -eq 1 ] || fail "$gifts gift grants in the first session, expected 1"
"$game" save dump --data-dir "$work/data" >"$work/dump1.txt" 2>&1
grep -q '<string>welcome_gift_1</string>' "$work/dump1.txt" || fail "the announcement is not saved as seen"
# The one for existing users is passed over at once for a new player, before
# the gift is claimed.
seen=$(grep -o '<string>\(new_worlds_1\|welcome_gift_1\)</string>' "$work/dump1.txt" | tr -d '\n')
[ "$seen" = "<string>new_worlds_1</string><string>welcome_gift_1</string>" ] ||
  fail "a new player was shown the existing users' announcement (seen: $seen)"

before=$(wc -l <"$product")
session 2027-03-02T10:30:00Z 2
after=$(wc -l <"$product")
[ "$after" -gt "$before" ] || fail "the second session wrote no product-analytics record"
again=$(tail -n +"$((before + 1))" "$product" | gift_grants)
[ "$again" -eq 0 ] || fail "$again gift grants after the restart"
echo "PASS: $planned notifications planned, the gift granted once across a restart"
