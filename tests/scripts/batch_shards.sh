#!/usr/bin/env bash
# A sweep cut into shards (--seed-range, --jsonl) and merged by batch-summary reads exactly as
# the same seeds run as one batch, teams alternating by seed in both.
# usage: batch_shards.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
fail() { echo "FAIL: $*"; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

common=(--seconds 20 --bot none --allies none --alternate-teams --quiet)
whole=$("$vyr" simulate --seed 5 --matches 4 --jobs 2 "${common[@]}") || fail "the whole batch failed"
"$vyr" simulate --seed-range 7:8 --jsonl "$dir/b.jsonl" "${common[@]}" >/dev/null || fail "shard 7:8"
"$vyr" simulate --seed-range 5:6 --jobs 2 --jsonl "$dir/a.jsonl" "${common[@]}" >/dev/null || fail "shard 5:6"
merged=$("$vyr" batch-summary "$dir/b.jsonl" "$dir/a.jsonl") || fail "batch-summary failed"
[[ "$merged" == "$whole" ]] || fail "merged shards differ:
$merged
--- from the whole batch:
$whole"
json=$("$vyr" batch-summary --report json "$dir/a.jsonl" "$dir/b.jsonl") || fail "json summary"
grep -q '"summary": {' <<<"$json" || fail "json summary: $json"

# A shard given twice would count its matches twice.
err=$("$vyr" batch-summary "$dir/a.jsonl" "$dir/a.jsonl" 2>&1 >/dev/null); rc=$?
[[ $rc -eq 1 ]] || fail "a shard given twice exited $rc"
grep -q "seed 5 is in the files twice" <<<"$err" || fail "twice: $err"
# --seed-range names its seeds: beside --seed or --matches it is an error.
"$vyr" simulate --seed-range 1:2 --seed 3 --quiet >/dev/null 2>&1 && fail "--seed-range with --seed"
err=$("$vyr" simulate --seed-range 9:3 --quiet 2>&1 >/dev/null)
grep -q -- "--seed-range expects A:B" <<<"$err" || fail "9:3: $err"
echo "ok: shards merged by batch-summary equal the whole batch"
