#!/bin/sh
# Two headless sessions on one data folder and a scripted clock. The first
# (10:30 UTC on 1 March 2027) plans its notifications when it leaves; the
# second starts two days later, past the due time of those planned for
# 2 March, as if the player had tapped one of them. Each of those fell due
# while the game was closed: the second start displays it (a "displayed"
# record, not in the foreground), and the tapped one is reported with its
# data ("NotificationUsed:<data>:10").
#
# Usage: notification_delivery_check.sh GAME ASSETS WORKDIR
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
  clock=$1
  name=$2
  shift 2
  TZ=UTC "$game" --headless --autoplay --seconds 20 --clock "$clock" --data-dir "$work/data" --assets "$assets" "$@" \
    >"$work/$name.log" 2>"$work/$name.err"
  code=$?
  [ "$code" -eq 0 ] || fail "$name: exit code $code"
}

# "id data" of each scheduled notification due on that day, from the store
# (one field a line, keys in name order: data, deliveryTime, ..., id).
due_on() {
  awk -v day="$1" '
    /"scheduled": \[/ { inside = 1 }
    /"displayed": \[/ { inside = 0 }
    !inside { next }
    /"data": / { data = $2; gsub(/[",]/, "", data) }
    /"deliveryTime": / { due = index($2, "\"" day "T") == 1 }
    /"id": / { id = $2; gsub(/,/, "", id); if (due) print id, data }
  ' "$work/data/platform/notifications.json"
}

session 2027-03-01T10:30:00Z first
[ -s "$work/data/platform/notifications.json" ] || fail "no notification store after the first session"
due_on 2027-03-02 >"$work/due.txt"
[ -s "$work/due.txt" ] || fail "nothing planned for 2 March"
read -r tapped data <"$work/due.txt"
[ -n "$data" ] || fail "notification $tapped carries no data"

records="$work/data/platform/notifications.jsonl"
before=$(wc -l <"$records")
session 2027-03-03T10:30:00Z second --opened-by-notification "$tapped"
tail -n +"$((before + 1))" "$records" | grep '"kind":"displayed"' >"$work/displayed.txt"
while read -r id _; do
  grep -q "\"id\":$id," "$work/displayed.txt" || fail "notification $id, due while the game was closed, was never displayed"
done <"$work/due.txt"
in_foreground=$(grep -c '"foreground":true' "$work/displayed.txt")
[ "$in_foreground" -eq 0 ] || fail "$in_foreground notifications shown while closed were received in the foreground"

used=$(grep '"kind":"design"' "$work/data/platform/product.jsonl" | grep -o '"name":"NotificationUsed:[^"]*"')
[ "$used" = "\"name\":\"NotificationUsed:$data:10\"" ] ||
  fail "opening by notification $tapped reported as [$used], expected NotificationUsed:$data:10"
echo "PASS: $(wc -l <"$work/due.txt") notifications displayed at the next start, $data reported as the opening one"
