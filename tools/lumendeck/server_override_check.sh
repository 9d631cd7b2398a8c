#!/bin/bash
# Plays a driver script with --server pointing at a second backend while the driver's own loopback backend serves
# the content storage, whose app configuration names the loopback. Passes when the second backend received every
# request the driver traced (at least one) and the sign-in page the script opens.
# usage: server_override_check.sh DRIVER BACKEND SCRIPT DATA_DIR
set -euo pipefail
driver=$1
backend=$2
script=$3
data=$4

rm -rf "$data"
mkdir -p "$data"
# A first short run writes the settings file that both backends check requests against.
"$driver" --frames 1 --data-dir "$data" >/dev/null

"$backend" --settings "$data/settings.json" --print-requests >"$data/backend.out" &
backend_pid=$!
trap 'kill "$backend_pid" 2>/dev/null || true' EXIT
url=
for _ in $(seq 100); do
  url=$(sed -n 's/^lumendeck-backend listening on \([^ ]*\) .*/\1/p' "$data/backend.out")
  [ -n "$url" ] && break
  sleep 0.1
done
if [ -z "$url" ]; then
  echo "the second backend did not start"
  exit 1
fi

status=0
"$driver" --trace --server "$url" --script "$script" --data-dir "$data" >"$data/driver.out" || status=$?
kill -TERM "$backend_pid"
wait "$backend_pid" || true
trap - EXIT
if [ "$status" -ne 0 ]; then
  cat "$data/driver.out"
  echo "the driver run failed ($status)"
  exit 1
fi

# "request login 200 err=0" in the trace; "POST /api/login" at the second backend.
sed -n -E 's/^request (.*) ([0-9]+ err=-?[0-9]+|failed .*)$/\1/p' "$data/driver.out" | sed -e 's/?.*//' -e 's|^|/api/|' |
  sort >"$data/traced"
sed -n 's/^[A-Z]* \(\/api\/.*\)$/\1/p' "$data/backend.out" | sort >"$data/received"
traced=$(wc -l <"$data/traced")
missing=$(comm -23 "$data/traced" "$data/received")
if [ "$traced" -eq 0 ] || [ -n "$missing" ]; then
  echo "traced $traced requests; not received by the second backend:"
  echo "$missing"
  exit 1
fi
# The sign-in page the script opens is the second backend's too.
if ! grep -q '^GET /auth/' "$data/backend.out"; then
  echo "the second backend served no sign-in page"
  exit 1
fi
echo "the second backend received all $traced requests and the sign-in page"
