#!/usr/bin/env bash
# The camera settings of `vyr play` end to end, through the real preferences file
# ($XDG_CONFIG_HOME/vyr/preferences.json): --camera-mode and --camera-sensitivity store them as
# the settings panel does (the offset mode fixes the sensitivity at 1), a later run without
# them finds them, and the camera rig runs in the stored mode.
# usage: play_camera_preferences.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
fail() { echo "FAIL: $*"; exit 1; }
if "$vyr" play --help 2>&1 | grep -q "no window back end"; then
    echo "skipped: this build has no window back end"
    exit 0
fi
command -v xvfb-run >/dev/null || { echo "skipped: needs xvfb-run"; exit 0; }
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config"
prefs="$config/vyr/preferences.json"
# See view_screenshot.sh for why leak checking is off for the windowed runs.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

# play ARGS...: runs a few frames; sets $out and $rc. Parallel test runs may race for an X
# display number: a server that failed to start is tried again on another number.
play() {
    for _ in 1 2 3; do
        out=$(xvfb-run -a -n $((100 + ($$ + RANDOM) % 800)) -s "-screen 0 640x360x24" \
            "$vyr" play --skip-menu --width 640 --height 360 --frames 3 --fixed-delta 0.02 --fps 0 "$@" 2>&1)
        rc=$?
        grep -q "Xvfb failed to start" <<<"$out" || return 0
    done
}
stored() {  # stored KEY → its value in the file
    sed -nE "s/.*\"$1\": *(-?[0-9]+).*/\1/p" "$prefs"
}

play --camera-mode offset
[[ $rc -eq 0 ]] || fail "--camera-mode offset: exit $rc: $out"
grep -q "camera FixedOffset, stick sensitivity 1 (preferences: $prefs)" <<<"$out" || fail "$out"
[[ "$(stored CameraPositionPref)" == 1 && "$(stored CameraJoystickSensitivity)" == 1 ]] ||
    fail "offset not stored: $(cat "$prefs")"

play
[[ $rc -eq 0 ]] || fail "plain run: exit $rc: $out"
grep -q "camera FixedOffset, stick sensitivity 1" <<<"$out" || fail "the stored mode was not used: $out"

play --camera-sensitivity 4
[[ $rc -eq 2 ]] || fail "a sensitivity in the offset mode: expected exit 2, got $rc: $out"
grep -q "offset camera mode uses a sensitivity of 1" <<<"$out" || fail "$out"
[[ "$(stored CameraJoystickSensitivity)" == 1 ]] || fail "a refused run changed the file"

play --camera-mode centered --camera-sensitivity 4
[[ $rc -eq 0 ]] || fail "centered 4: exit $rc: $out"
grep -q "camera FixedCentered, stick sensitivity 4" <<<"$out" || fail "$out"
[[ "$(stored CameraPositionPref)" == 0 && "$(stored CameraJoystickSensitivity)" == 4 ]] ||
    fail "centered 4 not stored: $(cat "$prefs")"

for bad in "--camera-mode free" "--camera-sensitivity 11" "--camera-sensitivity x"; do
    # shellcheck disable=SC2086
    err=$("$vyr" play $bad 2>&1 >/dev/null)
    [[ $? -eq 2 ]] || fail "$bad: expected exit 2: $err"
done
[[ "$(stored CameraJoystickSensitivity)" == 4 ]] || fail "a bad option changed the file"
echo "ok: stored $(tr -d '\n ' <"$prefs")"
