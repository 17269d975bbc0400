#!/usr/bin/env bash
# Draws the test scene under Xvfb and checks the screenshot: right size, a real picture (many
# colours), green ground in the lower middle.
# usage: view_screenshot.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
if ! command -v xvfb-run >/dev/null || ! command -v identify >/dev/null; then
    echo "skipped: needs xvfb-run and ImageMagick"
    exit 0
fi
if "$vyr" view --help 2>&1 | grep -q "no window back end"; then
    echo "skipped: this build has no window back end"
    exit 0
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Parallel test runs start their search for a free X display at different numbers.
# Mesa and X libraries loaded by the driver keep allocations LeakSanitizer cannot attribute;
# leak checking stays on for every headless test.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1280x720x24" \
    "$vyr" view --frames 30 --fixed-delta 0.0166667 --fps 0 --screenshot "$out/view.png" || {
    echo "vyr view failed"
    exit 1
}
read -r w h colours < <(identify -format "%w %h %k" "$out/view.png")
if [[ "$w" != 1280 || "$h" != 720 ]]; then
    echo "expected 1280x720, got ${w}x${h}"
    exit 1
fi
if (( colours < 100 )); then
    echo "the screenshot looks blank ($colours colours)"
    exit 1
fi
# The ground fills the lower middle of the view.
read -r r g b < <(convert "$out/view.png" -crop 1x1+640+650 -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]" info:)
if (( g <= r || g <= b )); then
    echo "expected green ground at (640, 650), got rgb($r, $g, $b)"
    exit 1
fi
echo "ok: ${w}x${h}, $colours colours, ground rgb($r, $g, $b)"
