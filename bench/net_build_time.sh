#!/usr/bin/env bash
# Times compiling the REST client (src/net) from clean: every object of src/net, nothing else.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$(mktemp -d /tmp/lumendeck-net-build.XXXXXX)
trap 'rm -rf "$dir"' EXIT
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMENDECK_BENCH=OFF >/dev/null
objects=$(cd "$dir" && ninja -t targets all | grep -o '^CMakeFiles/lumendeck_client.dir/src/net/[^:]*\.o' | sort -u)
count=$(echo "$objects" | wc -l)
start=$(date +%s%N)
(cd "$dir" && ninja -j "$(nproc)" $objects >/dev/null)
end=$(date +%s%N)
ms=$(( (end - start) / 1000000 ))
printf 'src/net: %d objects compiled from clean in %d.%03d s on %d cores\n' "$count" $((ms / 1000)) $((ms % 1000)) "$(nproc)"
