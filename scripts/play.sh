#!/usr/bin/env bash
# Builds the release configuration and starts the game (extra arguments go to `vyr play`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vyr  # only what it runs: tests and benchmarks wait
exec ./build/release/vyr play "$@"
