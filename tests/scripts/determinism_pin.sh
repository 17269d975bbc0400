#!/usr/bin/env bash
# The pinned determinism hash: a fixed headless match must end in exactly the recorded state.
# Besides the two-run comparison (simulate_cli.sh), this catches a change of behaviour that
# stays deterministic.
#
# When the game's behaviour changes on purpose, update the recorded hash deliberately and give
# the reason in the commit message. A change nobody meant is a fault to find, not a hash to
# update.
# usage: determinism_pin.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
recorded="c44417a93cb5f27a"

out=$("$vyr" simulate --seconds 120 --seed 7 --hero Jelina --team HELL --bot lane --lane Mid \
      --fps 60 --quiet) || { echo "FAIL: vyr simulate exited $?"; exit 1; }
hash=$(sed -n 's/^state hash //p' <<<"$out")
if [[ "$hash" != "$recorded" ]]; then
    echo "FAIL: state hash $hash, recorded $recorded; the report was:"
    echo "$out"
    exit 1
fi
echo "ok: state hash $hash as recorded"
