#!/usr/bin/env bash
# The desktop entry starts the build an update switched in when `current` holds one, else the program it was
# installed for, whatever characters that program's path holds; arguments (a yorvane:// link) pass unchanged.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
fail() { echo "FAIL: $*" >&2; exit 1; }

folder="$home/it's a \$HOME & \"path\""
mkdir -p "$folder"
printf '#!/bin/sh\nprintf "installed|%%s\\n" "$@"\n' >"$folder/yorvane"
chmod +x "$folder/yorvane"
"$root/scripts/install-desktop-entry" "$folder/yorvane" 2>/dev/null

starter="$XDG_DATA_HOME/Yorvane/yorvane-start"
[ -x "$starter" ] || fail "no starter"
grep -qx "Exec=\"$starter\" %u" "$XDG_DATA_HOME/applications/yorvane.desktop" || fail "the entry does not run the starter"

link='yorvane://invite?token=a b'
[ "$("$starter" "$link")" = "installed|$link" ] || fail "without an update the installed program runs"

mkdir -p "$XDG_DATA_HOME/Yorvane/versions/42/bin"
printf '#!/bin/sh\nprintf "staged|%%s\\n" "$@"\n' >"$XDG_DATA_HOME/Yorvane/versions/42/bin/yorvane"
chmod +x "$XDG_DATA_HOME/Yorvane/versions/42/bin/yorvane"
ln -s versions/42 "$XDG_DATA_HOME/Yorvane/current"
[ "$("$starter" "$link")" = "staged|$link" ] || fail "the switched-in build runs"

# A `current` without a runnable program (a half-removed folder) falls back rather than failing to start.
chmod -x "$XDG_DATA_HOME/Yorvane/versions/42/bin/yorvane"
[ "$("$starter" "$link")" = "installed|$link" ] || fail "a broken current falls back"

# Installing again leaves the starter as it is and still points at the program.
"$root/scripts/install-desktop-entry" "$folder/yorvane" 2>/dev/null
[ "$("$starter")" = "installed|" ] || fail "reinstall"
echo "ok"
