#!/usr/bin/env bash
# The program itself, in a real window of an X server of its own, on the demo workspace whose personal docs link
# a folder holding PDFs of nested forms that would take minutes to draw. A person opens Personal › Docs from the
# search field (Ctrl+K) and, while a tile's child still draws, quits: once by Ctrl+Q and once by closing the
# window as a window manager does. Each time the program ends with status 0 within a few seconds, its children
# with it, nothing it started is left running, and nothing is said about QML that failed. The program runs
# with its address space bounded the whole time, so a drawing that grew it past a normal start would end it.
set -uo pipefail
program="$1"
seed="$2"
person="$3"
# What a normal start holds is near 700 MB of address space; a drawing in the program grows it by gigabytes.
limit_kb=$((1536 * 1024))
# From the key or the close to the end of the process.
end_seconds=6
# The copies of the PDF in the linked folder: two children draw at once, each until it goes over its limits
# (about 2.5 s here), so a quit that waited for the drawings to end would take about 10 s.
copies=8

work="$(mktemp -d)"
xvfb=""
# The run under way (its home, which marks its processes), and the program it started.
home=""
running=""
cleanup() {
  local pid
  if [ -n "$home" ]; then
    for pid in $(marked "$home"); do
      kill -KILL "$pid" 2>/dev/null
    done
  fi
  [ -n "$running" ] && { wait "$running"; } 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A display of its own: the server picks a free one and says which.
Xvfb -displayfd 3 -screen 0 1280x820x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; fail "the X server did not start"; }
display="$(head -n 1 "$work/display")"
export DISPLAY=":$display"
# The server asks for no cookie; one of the desktop this may run on would be for another server.
unset XAUTHORITY

# The pids of the processes of one run, by its home: every process the program starts inherits the run's
# mark, however it is reparented once the program ends.
marked() {
  local mark="QUIT_WHILE_DRAWING_RUN=$1" environ
  for environ in /proc/[0-9]*/environ; do
    grep -qzxF "$mark" "$environ" 2>/dev/null && { environ="${environ#/proc/}"; echo "${environ%/environ}"; }
  done
}

# Whether the process has ended (gone, or a zombie waiting for this shell).
ended() {
  local state
  state="$(sed -n 's/^State:[[:space:]]*\([A-Z]\).*/\1/p' "/proc/$1/status" 2>/dev/null)"
  [ -z "$state" ] || [ "$state" = Z ]
}

# One run, in a home of its own, ended as `how` says: "keys" (Ctrl+Q) or "close" (the window's close).
run() {
  local how="$1"
  home="$work/$1"
  mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
  export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
         XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb
  "$seed" "$home/Linked" "$copies" || fail "$how: could not link the folder"

  ( ulimit -v "$limit_kb" && QUIT_WHILE_DRAWING_RUN="$home" exec "$program" --marketing-demo ) \
    >"$home/out" 2>"$home/err" &
  running=$!
  local window
  window="$("$person" window "$running" 30)" || { cat "$home/err" >&2; fail "$how: no window came on screen"; }
  [ "${window#* }" = "1280x820" ] || fail "$how: the window is ${window#* }, not 1280x820"
  window="${window%% *}"

  # Personal › Docs, as a person finds it: the search field, its name, Return.
  sleep 0.3
  "$person" keys ctrl+k || fail "$how: cannot press Ctrl+K"
  sleep 0.5
  "$person" keys "Personal Docs" || fail "$how: cannot type"
  sleep 0.5
  "$person" keys Return || fail "$how: cannot press Return"

  # The tiles of the PDFs are drawn in children of the program; it is quit while the first still draws.
  local child=""
  for _ in $(seq 300); do
    child="$(pgrep -P "$running" -x yorvane-render | head -n 1)"
    [ -n "$child" ] && break
    ended "$running" && break
    sleep 0.05
  done
  if [ -z "$child" ]; then
    cat "$home/err" >&2
    if ended "$running"; then
      wait "$running"
      fail "$how: ended with status $? before a child drew a PDF's tile in Personal › Docs"
    fi
    fail "$how: no yorvane-render child drew a PDF's tile in Personal › Docs"
  fi
  local peak
  peak="$(sed -n 's/^VmPeak:[[:space:]]*//p' "/proc/$running/status")"
  local before
  before="$(marked "$home")"

  ended "$child" && fail "$how: the child ended before the quit"
  local started
  started="$(date +%s%N)"
  if [ "$how" = keys ]; then
    "$person" keys ctrl+q || fail "$how: cannot press Ctrl+Q"
  else
    "$person" close "$window" || fail "$how: cannot close the window"
  fi
  local waited=0
  while ! ended "$running" && [ "$waited" -lt $((end_seconds * 20)) ]; do
    sleep 0.05
    waited=$((waited + 1))
  done
  local took=$((($(date +%s%N) - started) / 1000000))
  ended "$running" || fail "$how: still running ${end_seconds} s after the quit, with its children: $(pgrep -P "$running" -a)"
  wait "$running"
  local status=$?
  running=""
  [ "$status" -eq 0 ] || { cat "$home/err" >&2; fail "$how: ended with status $status"; }
  local left
  left="$(marked "$home")"
  [ -z "$left" ] || fail "$how: left running: $(ps -o pid=,args= -p "$(echo "$left" | paste -sd,)")"
  if grep -E "qrc:/.*(Error|error|is not a type|is not installed|Cannot assign|Unable to assign)" "$home/err" >&2; then
    fail "$how: QML failed on the way"
  fi
  echo "$how: ended with 0 in $took ms, the child $child gone too, of $(echo "$before" | wc -w) processes of its;" \
       "its address space at most $peak"
}

run keys
run close
echo "ok"
