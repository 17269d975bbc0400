#!/usr/bin/env bash
# Drives the window under Xvfb with xdotool and checks what reaches the input sink: a mouse
# click is one touch (never also a press of its own), drags move the touch with y measured
# from the bottom, other buttons, keys and the wheel arrive by name.
# usage: view_input.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
for tool in xvfb-run xdotool timeout; do
    command -v "$tool" >/dev/null || { echo "skipped: needs $tool"; exit 0; }
done
if "$vyr" view --help 2>&1 | grep -q "no window back end"; then
    echo "skipped: this build has no window back end"
    exit 0
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# See view_screenshot.sh for why leak checking is off for the windowed run.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
timeout 120 xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1280x720x24" bash -c '
    "$0" view --print-input --fps 30 > "$1" 2>&1 &
    pid=$!
    xdotool search --sync --name "vyr view" >/dev/null
    sleep 0.5
    xdotool mousemove 640 360 click 1
    sleep 0.2
    xdotool mousedown 1 mousemove 700 300 mousemove 720 280 mouseup 1
    sleep 0.2
    xdotool click 3 key w click 4
    sleep 0.5
    kill -TERM $pid  # SDL turns it into a quit event
    wait $pid' "$vyr" "$out/input.txt" || { echo "vyr view failed:"; cat "$out/input.txt"; exit 1; }

got=$(grep "^input:" "$out/input.txt")
expected="input: touch 0 began 640 360
input: touch 0 ended 640 360
input: touch 0 began 640 360
input: touch 0 moved 700 420
input: touch 0 moved 720 440
input: touch 0 ended 720 440
input: mouse rightButton down 720 440
input: mouse rightButton up 720 440
input: key w down
input: key w up
input: wheel 1.0"
if [[ "$got" != "$expected" ]]; then
    echo "unexpected input events:"
    diff <(echo "$expected") <(echo "$got")
    exit 1
fi
echo "ok: $(wc -l <<<"$got") input events as expected"
