#!/usr/bin/env bash
# Checks formatting, builds the sanitizer configuration and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check_format.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
