#!/bin/bash
# Plays a guest's script with the trace and fails on what a guest must never meet on a screen a guest may see:
# an answer 401 (the "login expired" popup and a restart) or a second start-up.
# usage: guest_walk_check.sh DRIVER SCRIPT DATA_DIR
set -uo pipefail
driver=$1
script=$2
data=$3

rm -rf "$data"
mkdir -p "$data"
"$driver" --trace --script "$script" --data-dir "$data" >"$data/walk.out" 2>&1
status=$?
cat "$data/walk.out"
if [ "$status" -ne 0 ] || grep -q "script failed" "$data/walk.out"; then
  echo "the guest's script failed"
  exit 1
fi
if grep -E "^request [^ ]+ 401 " "$data/walk.out"; then
  echo "a guest was answered 401"
  exit 1
fi
starts=$(grep -cE "^state [^ ]+ StateInit$" "$data/walk.out")
if [ "$starts" -ne 1 ]; then
  echo "the client started $starts times"
  exit 1
fi
echo "the guest walked without a 401 or a restart"
