#!/usr/bin/env bash
# Without a display, `vyr view` must fail cleanly with "no display: ..." (no crash, no hidden
# offscreen window).
# usage: view_no_display.sh VYR_BINARY SOURCE_DIR
set -u
vyr="$1"
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$vyr" view --frames 1 2>&1 >/dev/null)
rc=$?
if grep -q "no window back end" <<<"$err"; then
    echo "skipped: this build has no window back end"
    exit 0
fi
if [[ $rc -ne 1 ]]; then
    echo "expected exit code 1, got $rc: $err"
    exit 1
fi
if ! grep -q "vyr view: no display: " <<<"$err"; then
    echo "expected a 'no display:' error, got: $err"
    exit 1
fi
echo "ok: $err" | grep "no display"
