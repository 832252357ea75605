#!/usr/bin/env bash
# Sets up everything, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs
# every test, proves that the toolkit-free layers build and pass their tests with Qt switched
# off, runs every fuzz target briefly (a bounded number of executions from its seed corpus),
# and cross-compiles the Windows-only code and runs its checks under Wine.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

tools/setup.sh
cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"
cmake --preset noqt
cmake --build --preset noqt
ctest --preset noqt -j "$(nproc)"
tools/fuzz.sh --runs 20000
tools/check-windows.sh
echo "test: all green"
