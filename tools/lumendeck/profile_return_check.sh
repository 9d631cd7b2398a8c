#!/bin/bash
# Plays my_page.txt, then the profiles script on the same data folder with the trace, and fails when the way back
# from a novel to the profile that opened it sends a request: the profile is rebuilt from the replies it kept.
# usage: profile_return_check.sh DRIVER SCRIPT DATA_DIR
set -uo pipefail
driver=$1
script=$2
data=$3

rm -rf "$data"
mkdir -p "$data"
"$driver" --script "$(dirname "$script")/my_page.txt" --data-dir "$data" >"$data/first.out" 2>&1
status=$?
if [ "$status" -ne 0 ] || grep -q "script failed" "$data/first.out"; then
  cat "$data/first.out"
  echo "my_page.txt, which the profiles script follows, failed"
  exit 1
fi
"$driver" --trace --script "$script" --data-dir "$data" >"$data/walk.out" 2>&1
status=$?
cat "$data/walk.out"
if [ "$status" -ne 0 ] || grep -q "script failed" "$data/walk.out"; then
  echo "the profiles script failed"
  exit 1
fi
# The trace marks loads only: the way back is the script's first "back" after the novel's load, up to its next
# "back", which leaves the profile.
back=$(awk '/^state [^ ]+ StateNovel$/ { novel = 1; next }
            novel && !returned && /^script back$/ { print "back"; returned = 1; next }
            returned && /^script back$/ { exit }
            returned && /^(request|state) / { print }' "$data/walk.out")
if ! grep -q "^back$" <<<"$back"; then
  echo "the trace shows no way back from a novel to its profile"
  exit 1
fi
if grep -E "^(request|state) " <<<"$back"; then
  echo "coming back to the profile sent a request"
  exit 1
fi
echo "back on the profile without a request"
