#!/bin/sh
# api_test_check.sh GAME: `game api-test` exits 0 and prints one timed line
# per block, every block once and in order; a bad count is refused with
# exit 2 and one line.
game="$1"
out=$("$game" api-test 1000 2>/dev/null)
code=$?
[ "$code" -eq 0 ] || { echo "FAIL: api-test exited $code"; exit 1; }
names=$(echo "$out" | sed -n 's/^Profiled \(.*\): [0-9][0-9]* *\(ticks\|us\|ms\|s\) *$/\1/p')
expected="Call Me
On Int
Event 1 listener
Event 2 listeners
Event int listener
Event 2 int listener
Built-in property
GetComponent<T>
GetComponent
Vector3 Distance
Vector3 SqrMagnitude
Vector3 SqrMagnitude manual
Vector3 Magnitude
Vector3 Magnitude manual
String + concat
String.format
String \$ interpolation
String builder
String builder recycled
String builder args foreach
String builder args for"
[ "$names" = "$expected" ] || { echo "FAIL: the timed blocks differ:"; echo "$out"; exit 1; }
[ "$(echo "$out" | wc -l)" -eq 21 ] || { echo "FAIL: lines besides the timed blocks:"; echo "$out"; exit 1; }
err=$("$game" api-test many 2>&1 >/dev/null)
code=$?
[ "$code" -eq 2 ] || { echo "FAIL: a bad count exited $code, not 2"; exit 1; }
[ "$(echo "$err" | wc -l)" -eq 1 ] || { echo "FAIL: a bad count printed more than one line: $err"; exit 1; }
echo "PASS: 21 timed blocks"
