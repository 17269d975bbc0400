#!/usr/bin/env bash
# One exit code for a replay that diverged: an input moved past the tape's end is missed, and
# `vyr simulate --replay` and `vyr play --replay` both fail on it; the unedited file plays in both.
# usage: play_replay.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
fail() { echo "FAIL: $*"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$vyr" simulate --seconds 3 --seed 2 --quiet --record "$dir/m.vyrr" >/dev/null || fail "recording"
# The last input, moved far past the last of the tape's frames.
last=$(grep -n '^input ' "$dir/m.vyrr" | tail -1 | cut -d: -f1)
awk -v n="$last" 'NR == n { $2 = 100000; $3 = 0 } { print }' "$dir/m.vyrr" >"$dir/late.vyrr"

"$vyr" simulate --replay "$dir/m.vyrr" --quiet >/dev/null || fail "the unedited replay failed"
err=$("$vyr" simulate --replay "$dir/late.vyrr" --quiet 2>&1 >/dev/null); rc=$?
[[ $rc -eq 1 ]] || fail "simulate: a late input exited $rc"
grep -q "diverged" <<<"$err" || fail "simulate said: $err"

if "$vyr" play --help 2>&1 | grep -q "no window back end"; then
    echo "ok (simulate only: this build has no window back end)"; exit 0
fi
command -v xvfb-run >/dev/null || { echo "ok (simulate only: needs xvfb-run)"; exit 0; }
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export XDG_CONFIG_HOME="$dir/config"
play() { timeout 180 xvfb-run -a -n $((100 + ($$ + RANDOM) % 800)) -s "-screen 0 640x360x24" \
    "$vyr" play --replay "$1"; }
play "$dir/m.vyrr" >/dev/null 2>&1 || fail "play: the unedited replay exited $?"
err=$(play "$dir/late.vyrr" 2>&1 >/dev/null); rc=$?
[[ $rc -eq 1 ]] || fail "play: a late input exited $rc: $err"
grep -q "the replay diverged" <<<"$err" || fail "play said: $err"
echo "ok: a diverged replay fails simulate and play alike"
