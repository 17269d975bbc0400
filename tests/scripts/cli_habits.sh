#!/usr/bin/env bash
# The command line as a user meets it: --version, usage lines that list every option, one strict
# number syntax, names in any letter case, --quiet, a report that cannot be written, and the
# simulated time counted in whole frames.
# usage: cli_habits.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
fail() { echo "FAIL: $*"; exit 1; }

v=$("$vyr" --version) || fail "--version exited $?"
[[ "$v" =~ ^vyr\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed: $v"

# Every option listed under "options:" is in the usage line.
for cmd in play simulate map view; do
    help=$("$vyr" "$cmd" --help) || fail "vyr $cmd --help exited $?"
    usage=$(head -1 <<<"$help")
    for option in $(sed -n 's/^  \(--[a-z-]*\).*/\1/p' <<<"$help"); do
        [[ "$option" == --help ]] && continue
        grep -q -- "$option\b" <<<"$usage" || fail "vyr $cmd: $option is not in the usage line: $usage"
    done
done

rejects() {  # expected-fragment, args...
    local expected="$1"; shift
    local err
    err=$("$vyr" "$@" 2>&1 >/dev/null); local rc=$?
    [[ $rc -eq 2 ]] || fail "'vyr $*' exited $rc: $err"
    grep -q -- "$expected" <<<"$err" || fail "'vyr $*' said: $err"
}
for bad in " 5" "5 " "0x10" "+5" "inf" "nan" "1e" "5s"; do
    rejects "--seconds expects a number" simulate --seconds "$bad"
done
for bad in " 1" "0x10" "1.5" "+1"; do
    rejects "--seed expects a whole number" simulate --seed "$bad"
done
rejects "--cell expects a number" map --png /tmp/unused.png --cell 0x1
rejects "--png FILE is required" map
rejects "--team expects one of HEAVEN HELL" simulate --team NEUTRAL
rejects "would pass the largest seed" simulate --seed 9223372036854775807 --matches 2

# One rule for every option of every command: given twice, or with an empty value, it is an
# error naming the option (the second would silently win; an empty path would write nothing).
for cmd in play simulate map view; do
    help=$("$vyr" "$cmd" --help)
    for option in $(sed -n 's/^  \(--[a-z-]*\) [A-Z].*/\1/p' <<<"$help"); do
        rejects "option $option needs a value, got an empty one" "$cmd" "$option" ""
        rejects "option $option needs a value, got an empty one" "$cmd" "$option="
        rejects "option $option is given twice" "$cmd" "$option" x "$option" x
    done
    for option in $(sed -n 's/^  \(--[a-z-]*\)$/\1/p' <<<"$help"); do
        [[ "$option" == --help ]] && continue
        rejects "option $option is given twice" "$cmd" "$option" "$option"
    done
done

# Names in any letter case, reported as the game spells them.
out=$("$vyr" simulate --seconds 1 --hero jELINA --team hell --lane top --bot LANE --report JSON 2>/dev/null) \
    || fail "mixed-case names were refused"
grep -q '"name": "Jelina", "team": "HELL"' <<<"$out" || fail "mixed-case names: $out"
out=$("$vyr" simulate --seconds 1 --allies adae,JELINA --report json --quiet 2>&1) \
    || fail "mixed-case allies were refused: $out"
"$vyr" simulate --seconds 1 --allies NONE --quiet >/dev/null 2>&1 || fail "--allies NONE was refused"

# --quiet: nothing on stderr (no progress, no timing line).
err=$("$vyr" simulate --seconds 60 --quiet 2>&1 >/dev/null) || fail "--quiet run failed"
[[ -z "$err" ]] || fail "--quiet still printed: $err"

# A report that cannot be written is a failure.
if [[ -w /dev/full ]]; then
    err=$("$vyr" simulate --seconds 1 2>&1 >/dev/full); rc=$?
    [[ $rc -ne 0 ]] || fail "a report written to /dev/full exited 0"
    grep -q "cannot write the report" <<<"$err" || fail "/dev/full: $err"
fi
# Help and version texts that cannot be written are failures too, whichever command prints them.
if [[ -w /dev/full ]]; then
    for args in "--help" "--version" "simulate --help" "map --help" "play --help" "view --help"; do
        # shellcheck disable=SC2086
        "$vyr" $args >/dev/full 2>/dev/null && fail "'vyr $args' to /dev/full exited 0"
    done
fi
# A replay that cannot be written after the run fails it, but the report is still printed, and
# the device stays a device (a rename over it would replace it for the whole machine).
if [[ -c /dev/full && -w /dev/full ]]; then
    out=$("$vyr" simulate --seconds 1 --record /dev/full --quiet 2>/dev/null); rc=$?
    [[ $rc -eq 1 ]] || fail "--record /dev/full exited $rc"
    grep -q "^state hash " <<<"$out" || fail "--record /dev/full lost the report: $out"
    [[ -c /dev/full ]] || fail "--record /dev/full replaced the device"
fi

# Simulated time from the frame count: 18000 float frame times of 1/60 s add up to 300.000016.
out=$("$vyr" simulate --seconds 300 --bot none --report json --quiet) || fail "300 s run failed"
grep -q '"simulatedSeconds": 300.000000, "frames": 18000, "fps": 60' <<<"$out" || fail "300 s: $out"
out=$("$vyr" simulate --seconds 7.5 --bot none --quiet) || fail "7.5 s run failed"
grep -q "simulated 7.500 s in 450 frames of 1/60 s" <<<"$out" || fail "7.5 s: $out"
echo "ok: version, usage lines, strict numbers, letter case, --quiet, write errors, frame count"
