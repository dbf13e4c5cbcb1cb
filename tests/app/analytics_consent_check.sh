#!/bin/sh
# Headless autoplay: a first start asks for consent once and the unattended
# player answers with the advertising SDK's scripted answer. Accepted (the
# shipped settings), the recorders get the run starts and ends, the currency
# sources and the minutes played; refused, the consent-gated outlets (play
# minutes, mobile-analytics collection) get nothing. A second start keeps
# the answer and does not ask again.
# The road is random, so the accepted session rides long enough (SECONDS
# times three) for its first run to end however long the bike survives.
# Usage: analytics_consent_check.sh GAME ASSETS SECONDS WORKDIR
set -u
game=$1 assets=$2 seconds=$3 work=$4
rm -rf "$work" && mkdir -p "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

"$game" --headless --autoplay --seconds "$((seconds * 3))" --assets "$assets" --data-dir "$work/accepted" >"$work/accepted.log" 2>&1 ||
  fail "accepted run exited with $?"
product="$work/accepted/platform/product.jsonl"
grep -q '"kind":"progression".*"status":"Start".*"progression01":"Endless"' "$product" || fail "no run start"
grep -Eq '"kind":"progression".*"status":"(Fail|Complete)".*"progression01":"Endless"' "$product" || fail "no run end"
grep -q '"kind":"resource".*"flow":"Source"' "$product" || fail "no currency source"
grep -q '"name":"MinutesPlayed:1"' "$product" || fail "no minutes played"
grep -q '"kind":"event"' "$work/accepted/platform/mobile.jsonl" || fail "no mobile-analytics event"
grep -q '^\[consent\] screen shown' "$work/accepted.log" || fail "no consent screen on the first start"
grep -q '^\[consent\] answered: given' "$work/accepted.log" || fail "the unattended player did not accept"
"$game" --headless --autoplay --seconds 5 --assets "$assets" --data-dir "$work/accepted" >"$work/accepted-again.log" 2>&1 ||
  fail "second accepted start exited with $?"
if grep -q '^\[consent\] screen shown' "$work/accepted-again.log"; then fail "asked again after an answer"; fi

cp -r "$assets" "$work/assets" || exit 1
sed 's/"gdprConsent": true/"gdprConsent": false/' "$assets/services/PlatformSettings.json" >"$work/assets/services/PlatformSettings.json"
grep -q '"gdprConsent": false' "$work/assets/services/PlatformSettings.json" || fail "could not refuse consent"
"$game" --headless --autoplay --seconds "$seconds" --assets "$work/assets" --data-dir "$work/refused" >"$work/refused.log" 2>&1 ||
  fail "refused run exited with $?"
grep -q '^\[consent\] screen shown' "$work/refused.log" || fail "no consent screen before the refused run"
grep -q '^\[consent\] answered: declined' "$work/refused.log" || fail "the unattended player did not keep its refusal"
product="$work/refused/platform/product.jsonl"
grep -q '"kind":"progression".*"status":"Start"' "$product" || fail "the refused run did not ride"
if grep -q 'MinutesPlayed' "$product"; then fail "minutes played without consent"; fi
if grep -q '"kind":"event"' "$work/refused/platform/mobile.jsonl" 2>/dev/null; then
  fail "mobile-analytics events without consent"
fi
"$game" --headless --autoplay --seconds "$seconds" --assets "$work/assets" --data-dir "$work/refused" >"$work/refused-again.log" 2>&1 ||
  fail "second refused start exited with $?"
if grep -q '^\[consent\] screen shown' "$work/refused-again.log"; then fail "asked again after a refusal"; fi
if grep -q 'MinutesPlayed' "$product"; then fail "minutes played without consent after a restart"; fi
echo "PASS: analytics follow the consent, asked once"
