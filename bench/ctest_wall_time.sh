#!/usr/bin/env bash
# The whole test suite's wall time on the plain build, and its slowest tests.
# Usage: bench/ctest_wall_time.sh [build-dir] [jobs]   (the build dir is configured and built when needed)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
jobs=${2:-4}
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" -j "$jobs" >/dev/null
log=$(mktemp /tmp/lumendeck-ctest.XXXXXX)
trap 'rm -f "$log"' EXIT
start=$(date +%s%N)
status=0
ctest --test-dir "$dir" -j "$jobs" >"$log" 2>&1 || status=$?
end=$(date +%s%N)
ms=$(((end - start) / 1000000))
summary=$(grep -E 'tests passed|tests failed' "$log" || true)
printf 'ctest wall time: %d.%03d s with -j %d (%s)\n' $((ms / 1000)) $((ms % 1000)) "$jobs" "${summary:-no summary}"
echo 'slowest tests:'
# Lines read "  12/340 Test  #17: name ....   Passed    3.21 sec".
sed -n -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .* ([0-9]+\.[0-9]+) sec$/\2 \1/p' "$log" | sort -rn | sed -n 1,10p |
  while read -r seconds name; do printf '  %8s s  %s\n' "$seconds" "$name"; done
exit "$status"
