#!/usr/bin/env bash
# The Debian package made from this build: it holds the program, its starter, the desktop entry that handles
# yorvane:// links, the icon at every size of the hicolor theme and a valid AppStream record, all under /usr; it
# depends on the package of every library the program links and on each package the program loads things
# from at run time; and the program it installs, unpacked into a folder of its own, starts on the demo
# workspace to its first frame.
#   package_test.sh <build folder> <version>
set -uo pipefail
build="$1"
version="$2"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack made no package"; }
debs=("$work/out"/yorvane_"$version"_*.deb)
deb="${debs[0]}"
[ -f "$deb" ] || fail "no yorvane_${version}_<architecture>.deb among: $(ls "$work/out")"
[ "$(dpkg-deb -f "$deb" Package)" = yorvane ] || fail "the package is not named yorvane"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "the package is not for this machine"

# The contents: what a desktop needs, nothing outside /usr, and the program without its debug information.
dpkg-deb -c "$deb" | awk '{ print $1, $6 }' >"$work/contents"
outside="$(awk '$2 != "./" && $2 !~ /^\.\/usr\// { print $2 }' "$work/contents")"
[ -z "$outside" ] || fail "files outside /usr: $outside"
expect() { grep -qE "^$1 \./usr/$2\$" "$work/contents" || fail "no $2 ($1) in the package"; }
expect '-rwxr-xr-x' bin/yorvane
expect '-rwxr-xr-x' libexec/yorvane/yorvane-start
expect '-rwxr-xr-x' libexec/yorvane/yorvane-render
expect '-rw-r--r--' share/applications/yorvane.desktop
expect '-rw-r--r--' share/metainfo/com.yorvane.yorvane.metainfo.xml
expect '-rw-r--r--' share/icons/hicolor/scalable/apps/yorvane.svg
sizes=(16 22 24 32 48 64 128 256 512)
for size in "${sizes[@]}"; do
  expect '-rw-r--r--' "share/icons/hicolor/${size}x${size}/apps/yorvane.png"
done

dpkg-deb -x "$deb" "$work/root" || fail "the package does not unpack"
program="$work/root/usr/bin/yorvane"
if readelf -S "$program" | grep -q '\.debug_info'; then
  fail "the program keeps its debug information"
fi

# Each PNG is the size its folder says, drawn: opaque in the middle of the mark, not an empty square.
python3 - "$work/root/usr/share/icons/hicolor" "${sizes[@]}" <<'EOF' || fail "an icon is not drawn at its size"
import struct, sys, zlib
theme, sizes = sys.argv[1], [int(s) for s in sys.argv[2:]]
def pixels(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path + ": not a PNG"
    at, chunks = 8, {}
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks.setdefault(kind, b"")
        chunks[kind] += data[at + 8:at + 8 + length]
        at += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    assert (depth, colour) == (8, 6), path + ": not 8-bit RGBA"
    raw, rows, previous, at = zlib.decompress(chunks[b"IDAT"]), [], bytearray(width * 4), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + width * 4])
        at += 1 + width * 4
        for i in range(len(line)):
            a = line[i - 4] if i >= 4 else 0
            b = previous[i]
            c = previous[i - 4] if i >= 4 else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, rows
for size in sizes:
    path = f"{theme}/{size}x{size}/apps/yorvane.png"
    width, height, rows = pixels(path)
    if (width, height) != (size, size):
        sys.exit(f"{path} is {width}x{height}")
    if rows[size // 2][(size // 2) * 4 + 3] != 255:
        sys.exit(f"{path} is not drawn in the middle")
EOF

# The desktop entry runs the installed starter for yorvane:// links; the starter runs the installed program.
entry="$work/root/usr/share/applications/yorvane.desktop"
grep -qx 'MimeType=x-scheme-handler/yorvane;' "$entry" || fail "the entry does not handle yorvane:// links"
grep -qx 'Exec=/usr/libexec/yorvane/yorvane-start %u' "$entry" || fail "the entry does not run the installed starter"
grep -qx 'Icon=yorvane' "$entry" || fail "the entry does not name the icon"
grep -qx "exec '/usr/bin/yorvane' \"\$@\"" "$work/root/usr/libexec/yorvane/yorvane-start" ||
  fail "the starter does not fall back to the installed program"

# The AppStream record is valid and describes this package: its version, entry and program.
metainfo="$work/root/usr/share/metainfo/com.yorvane.yorvane.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream" 2>&1 ||
  { cat "$work/appstream" >&2; fail "the AppStream record is not valid"; }
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream record has no release $version"
grep -q '<launchable type="desktop-id">yorvane.desktop</launchable>' "$metainfo" || fail "the record names no entry"
grep -q '<binary>yorvane</binary>' "$metainfo" || fail "the record names no program"

# Depends: the package of each library the program links, and what it loads at run time.
dependencies() { dpkg-deb -f "$deb" "$1" | tr ',|' '\n\n' | sed -e 's/^ *//' -e 's/[ :(].*//' | sort -u; }
dependencies Depends >"$work/depends"
dependencies Recommends >"$work/recommends"
ldd "$program" >"$work/ldd" || fail "ldd cannot read the program"
for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  # The loader itself is listed by its path alone.
  path="$(awk -v name="$library" '$1 == name && $2 == "=>" { print $3 } $1 ~ "/" name "$" { print $1 }' "$work/ldd")"
  [ -n "$path" ] || fail "$library is not found on this machine"
  owner="$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")" 2>/dev/null || dpkg -S "${path#/usr}" 2>/dev/null)"
  owner="${owner%%:*}"
  [ -n "$owner" ] || fail "no Debian package holds $library ($path)"
  grep -qx "$owner" "$work/depends" || fail "the package does not depend on $owner, which holds $library"
done
while read -r name use; do
  case "$use" in
    run) grep -qx "$name" "$work/depends" || fail "the package does not depend on $name, which the program loads" ;;
    recommends) grep -qx "$name" "$work/recommends" || fail "the package does not recommend $name" ;;
  esac
done < <(grep -vE '^\s*(#|$)' "$root/scripts/packages.txt")

# The installed program, away from the build folder, on the demo workspace.
(cd "$work" && "$root/tests/app/demo_start_test.sh" "$program") || fail "the installed program does not start"
echo "ok"
