#!/bin/bash
# Kills the driver outright while its web view's browser runs, then starts it again: the killed run's browser
# profile must be gone after the start.
# usage: killed_web_view_check.sh DRIVER SCRIPT DATA_DIR
set -euo pipefail
driver=$1
script=$2
data=$3
browsers=$data/cache/browsers

rm -rf "$data"
mkdir -p "$data"
# The script opens a web view; the run goes on after it so that the browser is still there when killed.
"$driver" --script "$script" --seconds 120 --data-dir "$data" >"$data/first.out" 2>&1 &
pid=$!
trap 'kill -9 "$pid" 2>/dev/null || true' EXIT
left=
for _ in $(seq 600); do
  left=$(find "$browsers" -mindepth 1 -maxdepth 1 -name 'chromium-*' 2>/dev/null | head -n 1 || true)
  [ -n "$left" ] && break
  sleep 0.1
done
if [ -z "$left" ]; then
  cat "$data/first.out"
  echo "no browser profile appeared in $browsers"
  exit 1
fi
sleep 1
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
trap - EXIT
# The killed run's browser notices its closed pipe and quits on its own, later on a loaded machine; a start keeps
# the profile of a browser still running, so the check waits for it to go first.
for _ in $(seq 300); do
  pgrep -f -- "$left" >/dev/null || break
  sleep 0.1
done
if [ ! -d "$left" ]; then
  echo "the killed run left no profile behind; nothing was checked"
  exit 1
fi

"$driver" --frames 1 --data-dir "$data" >"$data/second.out" 2>&1
if [ -e "$left" ]; then
  echo "the killed run's profile $left is still there after a start"
  exit 1
fi
echo "the killed run's profile was removed at the next start"
