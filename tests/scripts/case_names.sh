#!/usr/bin/env bash
# Every parameterized case prints by its name: a case gtest can only show as raw bytes
# ("GetParam() = 24-byte object <80-2E ...>") says nothing in a listing or a failure message.
# usage: case_names.sh VYR_BINARY SOURCE_DIR (vyr_tests is built beside vyr)
set -u
tests="$(dirname "$1")/vyr_tests"
fail() { echo "FAIL: $*"; exit 1; }
[[ -x "$tests" ]] || fail "no test program at $tests"
listing=$("$tests" --gtest_list_tests) || fail "vyr_tests --gtest_list_tests exited $?"
grep -q "GetParam() = " <<<"$listing" || fail "the listing shows no parameterized case at all"
raw=$(grep -e "-byte object <" <<<"$listing")
[[ -z "$raw" ]] || fail "$(wc -l <<<"$raw") cases print as raw bytes, e.g.:
$(head -5 <<<"$raw")"
echo "ok: every parameterized case prints by name"
