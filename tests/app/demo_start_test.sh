#!/usr/bin/env bash
# The program itself on a demo start, in folders of its own: it shows its first real screen, says so and ends
# cleanly, with nothing said on the way about QML that failed to load or bind, and no crash while the window,
# the engine and the state it shows are torn down.
set -uo pipefail
program="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
fail() { echo "FAIL: $*" >&2; exit 1; }

HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
  XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
  "$program" --marketing-demo --first-frame-exit >"$home/out" 2>"$home/err"
status=$?
[ "$status" -eq 0 ] || { cat "$home/err" >&2; fail "ended with status $status"; }
[ "$(head -n 1 "$home/out")" = "first frame" ] || fail "said no first frame: $(head -n 3 "$home/out")"
if grep -E "qrc:/.*(Error|error|is not a type|is not installed|Cannot assign|Unable to assign)" "$home/err" >&2; then
  fail "QML failed on the way"
fi
echo "ok"
