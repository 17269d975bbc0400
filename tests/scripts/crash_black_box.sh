#!/usr/bin/env bash
# The crash black box: a run that fails an assertion leaves the match so far as a replay in the
# user's state folder, names it, and the replay plays to the state the crash came in.
# usage: crash_black_box.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
fail() { echo "FAIL: $*"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export XDG_STATE_HOME="$dir/state"

err=$("$vyr" simulate --seconds 30 --seed 3 --hero Jelina --crash-at 10 --quiet 2>&1 >/dev/null); rc=$?
[[ $rc -ne 0 ]] || fail "the crash exited 0"
file=$(sed -n 's/^vyr: [A-Za-z ]*: the match so far is in \([^ ]*\) .*/\1/p' <<<"$err")
[[ -n "$file" && -f "$file" ]] || fail "no crash replay named: $err"
[[ "$file" == "$dir/state/vyr/crashes/"* ]] || fail "the replay is not in the state folder: $file"

replayed=$("$vyr" simulate --replay "$file" --quiet) || fail "the crash replay failed: $replayed"
grep -q "^seed 3: simulated 10.000 s in 600 frames" <<<"$replayed" || fail "replayed: $replayed"
before=$("$vyr" simulate --seconds 10 --seed 3 --hero Jelina --quiet | tail -1)
[[ "$(tail -1 <<<"$replayed")" == "$before" ]] ||
    fail "the replay ends in $(tail -1 <<<"$replayed"), the match at the crash was in $before"
echo "ok: a crash leaves a replay of the match up to it"
