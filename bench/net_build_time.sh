#!/usr/bin/env bash
# Times what the REST client's headers cost the build, from a clean build tree without ccache:
#   1. every object of src/net, nothing else (wall time);
#   2. the whole build (wall and CPU time);
#   3. rebuilding after touching one message header, and after touching one feature file.
# Usage: bench/net_build_time.sh [message header] [feature file]; JOBS (default 4) caps the parallelism.
set -euo pipefail
cd "$(dirname "$0")/.."
header=${1:-src/net/messages/book_writing_messages.h}
feature=${2:-src/world/community/state_edit_world.cpp}
jobs=${JOBS:-4}
export CCACHE_DISABLE=1
dir=$(mktemp -d /tmp/lumendeck-net-build.XXXXXX)
trap 'rm -rf "$dir"' EXIT
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMENDECK_BENCH=OFF -DLUMENDECK_SHARED_LAYERS=ON \
  >/dev/null

# Runs ninja in the build tree and prints wall and CPU seconds (the compilers' user + system time)
# and how many objects it compiled.
timed() {
  local what=$1
  shift
  local out
  out=$(cd "$dir" && /usr/bin/time -f '%e %U %S' ninja -j "$jobs" "$@" 2>&1 >"$dir/ninja.out" | tail -n 1)
  local compiled
  compiled=$(grep -c 'Building CXX' "$dir/ninja.out" || true)
  read -r wall user sys <<<"$out"
  printf '%-34s %4d objects  wall %8.1f s  cpu %8.1f s\n' "$what" "$compiled" "$wall" "$(awk "BEGIN{print $user + $sys}")"
}

objects=$(cd "$dir" && ninja -t targets all | grep -o '^[^:]*/src/net/[^:]*\.o' | sort -u)
timed "src/net objects from clean" $objects
# The full build is the sum of these two lines: the second starts where the first stopped.
timed "rest of the full build"
touch "$header"
timed "after touching $(basename "$header")"
touch "$feature"
timed "after touching $(basename "$feature")"
