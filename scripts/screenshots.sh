#!/usr/bin/env bash
# Retakes the pictures in docs/images/ from the real program: the main window
# with the demo plug-in connected, the quick-connect palette, the connect
# dialog and the bookmark manager.
# Builds first, then runs everything on a virtual screen of its own (Xvfb with
# openbox) under a private home folder, so the user's settings and bookmarks
# are never touched.
#
#   scripts/screenshots.sh [build folder]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
out=$root/docs/images

scripts/setup.sh
tools=(xvfb openbox imagemagick xdotool x11-utils)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target tadmin demoadmin tovan-demo-server
bin=$root/$build/bin

work=$(mktemp -d "${TMPDIR:-/tmp}/tovan-shots.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill -TERM "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# A screen of our own: Xvfb picks a free display number and tells it.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x860x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
pids+=($!)

# Private home: settings that place the window and skip the splash, and a
# bookmark file with a nested tree, a toolbar button and the demo server.
home=$work/home
mkdir -p "$home/.config" "$home/run"
chmod 700 "$home/run"
cat >"$home/.config/Tovan.conf" <<'EOF'
[Admin]
show_main_splash=false
show_connect_dialog=false
show_plugin_splash=false
width=1040
height=640
x=40
y=30
EOF
bookmark() { # id name parent host user
  printf 'item:%s\r\nname:%s\r\nparent:%s\r\napplication:7001\r\nhost:%s\r\nusername:%s\r\npassword:0\r\n' "$@"
}
folder() { # id name parent
  printf 'folder:%s\r\nname:%s\r\nparent:%s\r\n' "$@"
}
{
  printf 'decrypted:\r\n\r\n'
  folder 11 'Production' 0
  folder 12 'Europe' 11
  bookmark 1 'Frankfurt records' 12 'fra-db1.example.com' admin
  bookmark 2 'Amsterdam records' 12 'ams-db1.example.com' admin
  folder 13 'America' 11
  bookmark 3 'Chicago records' 13 'chi-db1.example.com' operator
  folder 14 'Testing' 0
  bookmark 4 'Staging' 14 'staging.example.com' tester
  bookmark 5 'This computer' 0 'localhost' admin
  bookmark 6 'Demo server' 1 'localhost' admin
} >"$home/_admin.bkm"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# The demo server on a free loopback port, with a password for this run only.
password=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
mkfifo "$work/listening"
TOVAN_DEMO_PASSWORD=$password "$bin/tovan-demo-server" --listen 127.0.0.1:0 >"$work/listening" 2>"$work/server.log" &
pids+=($!)
exec 4<"$work/listening"
port=
if IFS= read -r -t 10 line <&4; then
  case "$line" in "listening 127.0.0.1:"*) port=${line##*:} ;; esac
fi
[ -n "$port" ] || { echo "The demo server did not start:" >&2; cat "$work/server.log" >&2; exit 1; }

# Waits for a window whose title matches and prints its id.
window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window \"$1\" appeared" >&2
  return 1
}
shot() { # window id, file; the window with its frame, once it has settled
  sleep 1
  import -silent -frame -window "$1" "$out/$2"
  echo "$out/$2"
}

# A few records on the server, so the plug-in's records window has something
# to show.
exec 5<>"/dev/tcp/127.0.0.1/$port"
printf 'LOGIN admin %s\nADD Quarterly report for the board\nADD Backup of the customer database\nADD Maintenance window: Sunday 02:00-04:00\nADD New user accounts for the support team\nLOGOUT\n' "$password" >&5
timeout 5 cat <&5 >/dev/null || true
exec 5<&-

mkdir -p "$out"
"$bin/tadmin" -ip="127.0.0.1:$port" -id=7001 -na=admin -pa="$password" >"$work/console.log" 2>&1 &
console=$!
pids+=($console)
main=$(window '^Tovan Administration Console$')
# The demo plug-in's windows open in the workspace once it has logged in.
sleep 3
shot "$main" main-window.png

# Keys go to the active window, as a user's would.
key() { # window id, keys...
  local id=$1
  shift
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  sleep 0.3
  xdotool key "$@"
}

# The quick-connect palette over the main window, a few letters typed: the
# bookmarks and the open session that match.
key "$main" ctrl+k
palette=$(window '^Quick connect$')
sleep 0.3
xdotool type --delay 120 'de'
sleep 1
# The main window as it lies on the screen, frame included, with the palette.
geometry=$(xwininfo -frame -id "$main" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
  /Width:/ {w=$NF} /Height:/ {h=$NF} END {printf "%dx%d+%d+%d", w, h, x, y}')
import -silent -window root -crop "$geometry" +repage "$out/quick-connect.png"
echo "$out/quick-connect.png"
key "$palette" Escape
sleep 0.5

key "$main" ctrl+n
dialog=$(window '^Connect to server$')
shot "$dialog" connect-dialog.png
key "$dialog" Escape
sleep 0.5

key "$main" alt+b
sleep 0.5
xdotool key m
manager=$(window '^Manage bookmarks$')
shot "$manager" bookmark-manager.png
key "$manager" Escape
