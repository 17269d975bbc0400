#!/usr/bin/env bash
# Checks formatting, builds the sanitizer configuration and runs the whole test suite, then builds
# everything with clang (no sanitizers, no optimisation: quick) and runs the suite again, so the
# code stays portable between the two compilers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check_format.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
cmake --preset clang >/dev/null
cmake --build --preset clang
ctest --preset clang
