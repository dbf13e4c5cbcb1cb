#!/bin/sh
# The rank loop end to end: a new player's headless session earns stars in
# its runs, the stars raise the rank, the rank track pays that rank's steps
# from "Rank" (claimed ids in the save, the soft currency above the start
# amount) and the landed flips fill the daily lootbox.
# usage: rank_check.sh GAME DATA_DIR
set -u
game=$1
data=$2
assets="$(cd "$(dirname "$0")/../../assets" && pwd)"
rm -rf "$data"
mkdir -p "$data"
fail() { echo "FAIL: $1"; exit 1; }

"$game" --headless --autoplay --seconds 360 --data-dir "$data" > "$data/session.log" 2>&1 || fail "the session failed"
dump=$("$game" save dump --data-dir "$data" 2>&1) || fail "the save does not decode: $dump"
value() { echo "$dump" | sed -n "s|.*<$1>\([0-9]*\)</$1>.*|\1|p" | head -1; }
echo "$dump" | grep -q '^PlayerRank  (record, version 2)$' || fail "no PlayerRank record of version 2"
echo "$dump" | grep -q '^DailyLootbox  (record, version 1)$' || fail "no DailyLootbox record of version 1"
stars=$(value totalRankStars)
rank=$(value currentRank)
xp=$(value xp)
test "${stars:-0}" -gt 0 || fail "no stars were counted"
test "${rank:-0}" -ge 1 || fail "the rank did not rise (rank $rank, $stars stars)"
# The stars add up: the requirements of the ranks passed plus the stars
# towards the next one are every star counted, and that is the Star balance.
towards=$(value currentRankStars)
balance=$(echo "$dump" | sed -n '/<star>/,/<\/star>/s|.*<value>\([0-9]*\)</value>.*|\1|p' | head -1)
needs=$(tr -d ' \n' < "$assets/progression/PlayerRankSettings.json" | sed -n 's|.*"stars":\[\([0-9,]*\)\].*|\1|p' | tr ',' ' ')
passed=0
index=0
next=
for need in $needs; do
  if [ "$index" -lt "$rank" ]; then passed=$((passed + need)); elif [ -z "$next" ]; then next=$need; fi
  index=$((index + 1))
done
test -n "$next" || fail "rank index $rank has no star requirement in PlayerRankSettings"
test "$((passed + towards))" -eq "$stars" ||
  fail "rank index $rank needs $passed stars, plus $towards towards the next, but $stars were counted"
test "$towards" -lt "$next" || fail "$towards stars towards the next rank, which needs only $next"
test "${balance:-0}" -eq "$stars" || fail "the Star balance is $balance, the rank counted $stars"
# The claimed steps start with the first (a rank may have several steps).
echo "$dump" | grep -Eq 'RewardTrackState id="PlayerStarCollection" progress="'"$rank"'" claimed="1[,"]' ||
  fail "the rank track did not claim the steps of rank $rank"
soft=$(echo "$dump" | sed -n '/<soft>/,/<\/soft>/s|.*<value>\([0-9]*\)</value>.*|\1|p' | head -1)
start=$(tr -d ' \n' < "$assets/economy/CurrencySettings.json" | sed -n 's|.*"softStartCurrency":\([0-9]*\).*|\1|p')
test "${soft:-0}" -gt "${start:-0}" || fail "the soft currency ($soft) did not rise above the start amount ($start)"
test "${xp:-0}" -gt 0 || fail "the daily lootbox holds no experience"
# Without a finished day waiting, the frozen experience of one is empty.
if echo "$dump" | grep -q '<hasLastLootboxToClaim>false</hasLastLootboxToClaim>'; then
  test "$(value lastLootboxXp)" = 0 || fail "no day waits, yet lastLootboxXp is $(value lastLootboxXp)"
fi
echo "PASS: $stars stars made rank index $rank, its rewards were claimed, the daily lootbox holds $xp xp"
