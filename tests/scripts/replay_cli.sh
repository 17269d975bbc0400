#!/usr/bin/env bash
# Replays and batches on the command line: a recorded match replays to the same report and
# hash; bad replay files and clashing options are clear errors; a batch prints the same seeds
# the same way on one thread and on three.
# usage: replay_cli.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
fail() { echo "FAIL: $*"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

match=(--seconds 15 --seed 11 --hero Adae --team HELL --lane Top --allies Jelina --quiet)
live=$("$vyr" simulate "${match[@]}" --record "$dir/m.vyrr") || fail "recording exited $?"
[[ -f "$dir/m.vyrr" ]] || fail "no replay file written"
head -1 "$dir/m.vyrr" | grep -qx "vyr-replay 1" || fail "the file starts: $(head -1 "$dir/m.vyrr")"
plain=$("$vyr" simulate "${match[@]}") || fail "the unrecorded run exited $?"
[[ "$live" == "$plain" ]] || fail "recording changed the match:\n$live\n---\n$plain"
again=$("$vyr" simulate --replay "$dir/m.vyrr" --quiet) || fail "replay exited $?"
[[ "$again" == "$live" ]] || fail "the replay differs:\n$again\n---\n$live"
grep -q "bot: 0 round trips of the Top lane" <<<"$again" || fail "the replay lost the bot's lane: $again"
"$vyr" simulate --replay "$dir/m.vyrr" --quiet --report json | grep -q "\"stateHash\": \"$(sed -n 's/^state hash //p' <<<"$live")\"" ||
    fail "the JSON report of the replay has another hash"

rejects() {  # expected-fragment, args...
    local expected="$1"; shift
    local err
    err=$("$vyr" "$@" 2>&1 >/dev/null); local rc=$?
    [[ $rc -ne 0 ]] || fail "'vyr $*' exited 0"
    grep -qF -- "$expected" <<<"$err" || fail "'vyr $*' said: $err"
}
head -c 200 "$dir/m.vyrr" >"$dir/cut.vyrr"
rejects "cannot replay $dir/cut.vyrr: line 10: has no line end: the file is cut short" simulate --replay "$dir/cut.vyrr"
sed '1s/.*/vyr-replay 9/' "$dir/m.vyrr" >"$dir/future.vyrr"
rejects "$dir/future.vyrr: replay format version 9; this vyr reads version 1" simulate --replay "$dir/future.vyrr"
sed 's/^option --hero Adae/option --hero Zed/' "$dir/m.vyrr" >"$dir/hero.vyrr"
rejects "--hero expects one of Adae Jelina, got 'Zed'" simulate --replay "$dir/hero.vyrr"
rejects "cannot replay $dir/hero.vyrr: its options are not valid" simulate --replay "$dir/hero.vyrr"
sed 's/^recorder simulate/recorder play/' "$dir/m.vyrr" >"$dir/play.vyrr"
rejects "it was recorded by vyr play; replay it with vyr play --replay" simulate --replay "$dir/play.vyrr"
rejects "$dir/none.vyrr: no such file" simulate --replay "$dir/none.vyrr"
# A replay names the match only: never a file or folder to read or write, for either recorder.
for option in "--data /tmp" "--record /tmp/x.vyrr" "--timeline /tmp/x.png" "--screenshot /tmp/x.png"; do
    for recorder in simulate play; do
        sed "s|^option --seed 11|option $option\noption --seed 11|; s/^recorder simulate/recorder $recorder/" \
            "$dir/m.vyrr" >"$dir/path.vyrr"
        if [[ $recorder == simulate ]]; then cmd=simulate; else cmd=play; fi
        rejects "a replay file cannot set ${option%% *}" "$cmd" --replay "$dir/path.vyrr"
    done
done
rejects "--hero cannot be given with --replay" simulate --replay "$dir/m.vyrr" --hero Jelina
rejects "--record $dir/no/m.vyrr: the folder $dir/no does not exist" simulate --record "$dir/no/m.vyrr"
rejects "--record takes one match" simulate --record "$dir/x.vyrr" --matches 2
rejects "--jobs expects a whole number from 1 to 256" simulate --matches 2 --jobs 0

batch=(simulate --seconds 10 --seed 3 --matches 3 --allies none --quiet)
one=$("$vyr" "${batch[@]}" --jobs 1) || fail "batch on one thread exited $?"
three=$("$vyr" "${batch[@]}" --jobs 3) || fail "batch on three threads exited $?"
[[ "$one" == "$three" ]] || fail "threads changed the batch:\n$one\n---\n$three"
for seed in 3 4 5; do
    single=$("$vyr" simulate --seconds 10 --seed $seed --allies none --quiet | sed -n 's/^state hash //p')
    grep -q "^seed $seed: unfinished after 10.000 s, state hash $single$" <<<"$one" ||
        fail "seed $seed alone ends in $single; the batch said: $one"
done
grep -q "^3 matches: HEAVEN wins 0, HELL wins 0, draws 0, unfinished 3$" <<<"$one" || fail "no summary: $one"
grep -q "^match length: no match ended$" <<<"$one" || fail "no length line: $one"
grep -q "^Adae (3 heroes): mean kills" <<<"$one" || fail "no hero means: $one"
"$vyr" simulate --help | grep -q -- "--replay FILE" || fail "--help lists no --replay"
echo "replay_cli: ok"
