#!/bin/bash
# Plays a driver script with --server on lumendeck-backend (the Kakao reader seeded, as the driver seeds its own
# loopback), then the script of the same name under second_starts/ as the next start on the same data folder
# against the same backend. Passes when both runs pass and the second run's trace shows "verifyreceipt" sent once:
# what the first run left held is reported at that start, and only once.
# usage: two_starts_check.sh DRIVER BACKEND SCRIPT DATA_DIR
set -euo pipefail
driver=$1
backend=$2
script=$3
data=$4
second="$(dirname "$script")/second_starts/$(basename "$script")"
if [ ! -f "$second" ]; then
  echo "no second start for $script: $second is not there"
  exit 1
fi

rm -rf "$data"
mkdir -p "$data"
client="$data/client"
# A first short run writes the settings file that the backend checks requests against.
"$driver" --frames 1 --data-dir "$client" >/dev/null

"$backend" --settings "$client/settings.json" --kakao-reader --print-requests >"$data/backend.out" &
backend_pid=$!
trap 'kill "$backend_pid" 2>/dev/null || true' EXIT
url=
for _ in $(seq 100); do
  url=$(sed -n 's/^lumendeck-backend listening on \([^ ]*\) .*/\1/p' "$data/backend.out")
  [ -n "$url" ] && break
  sleep 0.1
done
if [ -z "$url" ]; then
  echo "the backend did not start"
  exit 1
fi

# Fails on what the script runner's own tests fail on: a failed script, a text key or an unfilled placeholder.
play() {
  local run=$1 file=$2 status=0
  "$driver" --trace --server "$url" --script "$file" --data-dir "$client" >"$data/$run.out" 2>&1 || status=$?
  if [ "$status" -ne 0 ] || grep -q -E 'script failed|text-missing |text-unformatted ' "$data/$run.out"; then
    cat "$data/$run.out"
    echo "the $run run of $(basename "$file") failed ($status)"
    exit 1
  fi
}
play first "$script"
play second "$second"
kill -TERM "$backend_pid"
wait "$backend_pid" || true
trap - EXIT

sent=$(grep -c -E '^request verifyreceipt ' "$data/second.out" || true)
if [ "$sent" -ne 1 ]; then
  grep -E '^request ' "$data/second.out" || true
  echo "the second start sent verifyreceipt $sent times, not once"
  exit 1
fi
echo "both starts passed against lumendeck-backend; the second sent verifyreceipt once"
