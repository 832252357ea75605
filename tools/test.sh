#!/usr/bin/env bash
# Sets up everything, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs
# every test (among them the layer check, which proves from the includes and the link lines
# that the toolkit-free layers need no Qt), runs every fuzz target briefly (a bounded number
# of executions from its seed corpus; its build is without Qt), cross-compiles the
# Windows-only code and runs its checks under Wine, and, where Qt for Windows is built
# (tools/windows/dependencies.sh; ZORVAT_WINDOWS_QT=build builds it first), builds the
# Windows client and its setup and runs them end to end under Wine.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

tools/setup.sh
cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"
tools/fuzz.sh --runs 20000
tools/check-windows.sh
tools/windows/check-client.sh build/asan/server/zorvatoto-server
echo "test: all green"
