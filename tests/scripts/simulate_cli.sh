#!/usr/bin/env bash
# vyr simulate: same options → same report; bad options → a clear error and a non-zero exit.
set -u
vyr="$1"
fail() { echo "FAIL: $*"; exit 1; }

a=$("$vyr" simulate --seconds 120 --seed 7 --hero Jelina --team HELL 2>/dev/null) || fail "simulate exited $?"
b=$("$vyr" simulate --seconds 120 --seed 7 --hero Jelina --team HELL 2>/dev/null) || fail "second run exited $?"
[ "$a" = "$b" ] || fail "two runs differ:\n$a\n---\n$b"
grep -q "state hash" <<<"$a" || fail "no state hash in: $a"
grep -q "local hero Jelina (HELL)" <<<"$a" || fail "no local hero line in: $a"
grep -Eq "bot: [1-9][0-9]* round trips of the Mid lane" <<<"$a" || fail "the lane bot did not walk Mid and back in 120 s: $a"
c=$("$vyr" simulate --seconds 120 --seed 7 --hero Jelina --team HELL --bot none 2>/dev/null)
[ "$a" != "$c" ] || fail "--bot none gave the same run as the lane bot"

"$vyr" simulate --seconds 1 --report json 2>/dev/null | grep -q '"stateHash"' || fail "json report has no stateHash"
# The JSON report is one valid object with every hero of the default match (the local one first).
"$vyr" simulate --seconds 5 --report json --quiet | python3 -c '
import json, sys
r = json.loads(sys.stdin.read())
assert [h["local"] for h in r["heroes"]] == [True, False, False, False, False], r["heroes"]
assert {h["kind"] for h in r["heroes"]} == {"Adae", "Jelina"}, r["heroes"]
assert r["towersLeft"] == {"HEAVEN": 9, "HELL": 9}, r["towersLeft"]
assert (r["outcome"], r["winner"], r["riverMonsterKills"]) == ("unfinished", None, 0), r
' || fail "the json report lacks the match result"

tl=$(mktemp -d); trap 'rm -rf "$tl"' EXIT
d=$("$vyr" simulate --seconds 30 --seed 7 --quiet) || fail "30 s run exited $?"
e=$("$vyr" simulate --seconds 30 --seed 7 --quiet --timeline "$tl/t.png") || fail "timeline run exited $?"
[ "$d" = "$e" ] || fail "drawing the timeline changed the match:\n$d\n---\n$e"
[ -s "$tl/t.png" ] || fail "no timeline picture written"

check_error() {  # expected-fragment, args...
  local expected="$1"; shift
  local out
  out=$("$vyr" "$@" 2>&1 >/dev/null); local rc=$?
  [ $rc -ne 0 ] || fail "'vyr $*' exited 0"
  grep -q -- "$expected" <<<"$out" || fail "'vyr $*' said: $out"
}
check_error "unknown option '--bogus'" simulate --bogus
check_error "--seconds expects a number" simulate --seconds abc
check_error "--hero expects one of Adae Jelina" simulate --hero Zed
check_error "--seed needs a value" simulate --seed
check_error "--lane expects one of Top Mid Bot" simulate --lane Side
check_error "unknown command 'fly'" fly
check_error "--timeline $tl/no/t.png: the folder $tl/no does not exist" simulate --timeline "$tl/no/t.png"
"$vyr" simulate --help | grep -q -- "--seconds" || fail "--help lists no options"
echo "simulate_cli: 1 passed, 0 failed"
