#!/usr/bin/env bash
# The signal core's tests and the workshop's numerics cross-built for arm64
# and run under qemu-user. There long double is binary128, not x87's 80-bit
# type, so this shows that nothing in the core silently depends on the x86
# format and that the accuracy bounds hold on a second one. Needs the Debian packages
# g++-aarch64-linux-gnu, qemu-user, cmake and libgtest-dev.
#   tests/cross/run-signal-tests-arm64.sh [jobs]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${1:-$(nproc 2>/dev/null || echo 2)}
build="$root/build-arm64"

cmake -S "$root/tests/cross" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake"
cmake --build "$build" -j "$jobs"

# ctest runs every test through the toolchain's emulator, qemu-aarch64.
log="$build/ctest.log"
status=0
ctest --test-dir "$build" --output-on-failure -j "$jobs" | tee "$log" || status=$?
passed=$(grep -c ' Passed ' "$log" || true)
total=$(ctest --test-dir "$build" -N | sed -n 's/^Total Tests: //p')
echo "arm64 (qemu-user): $passed von $total Tests bestanden"
exit "$status"
