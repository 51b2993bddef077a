#!/usr/bin/env bash
# Set-up, build, then start the demo server on a free loopback port and the
# console already connected to it as "admin". The server is stopped when the
# console exits.
#
#   scripts/run.sh               console with a demo session
#   scripts/run.sh --no-demo     console alone
#
# With TOVAN_DEMO_PASSWORD set, "admin" has that password; otherwise it gets
# a random one for this run, kept in a file only you can read (the script
# prints where), so further sessions and a new login can be opened by hand.
# Further arguments go to the console.
set -euo pipefail
cd "$(dirname "$0")/.."

demo=1
if [ "${1:-}" = "--no-demo" ]; then
  demo=0
  shift
fi

scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVAN_BUILD_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"

bin=build/bin
if [ "$demo" -eq 0 ]; then
  exec "$bin/tadmin" "$@"
fi

server_pid=
workdir=$(mktemp -d "${TMPDIR:-/tmp}/tovan-run.XXXXXX")
stop_server() {
  if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
    kill -TERM "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$workdir"
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# The password of "admin": yours when you set TOVAN_DEMO_PASSWORD, else a
# fresh one for this run. The server takes it from its environment and wipes
# it there.
password_file=
if [ -n "${TOVAN_DEMO_PASSWORD:-}" ]; then
  password=$TOVAN_DEMO_PASSWORD
else
  password=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
  # For a second session or a new login by hand; the folder is yours alone
  # and goes when the console exits.
  password_file=$workdir/admin-password
  (umask 077 && printf '%s\n' "$password" >"$password_file")
fi
unset TOVAN_DEMO_PASSWORD

# The server's first line on standard output names the port it got.
mkfifo "$workdir/listening"
TOVAN_DEMO_PASSWORD="$password" "$bin/tovan-demo-server" --listen 127.0.0.1:0 \
  >"$workdir/listening" 2>"$workdir/server.log" &
server_pid=$!
exec 3<"$workdir/listening"
port=
if IFS= read -r -t 10 line <&3; then
  case "$line" in
    "listening 127.0.0.1:"*) port=${line##*:} ;;
  esac
fi
if [ -z "$port" ]; then
  echo "The demo server did not start:" >&2
  cat "$workdir/server.log" >&2 || true
  exit 1
fi

echo "Demo server on 127.0.0.1:$port, user admin (log: $workdir/server.log while it runs)."
if [ -n "$password_file" ]; then
  echo "The password of admin for this run is in $password_file (readable by you only, removed at exit)."
fi

# The console's exit ends this script's wait; the EXIT trap then stops the server.
"$bin/tadmin" -ip="127.0.0.1:$port" -id=7001 -na=admin -pa="$password" "$@"
