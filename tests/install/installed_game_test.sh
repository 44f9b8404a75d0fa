#!/usr/bin/env bash
# installed_game_test.sh SOURCE BUILD VERSION
# Installs BUILD into a temporary root, checks that every file a desktop looks for is there,
# and runs the installed program: its command line without any display, then the game itself
# on the offscreen platform with an empty home folder.
set -euo pipefail
source="$1"
build="$2"
version="$3"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR="$root/dest" cmake --install "$build" --prefix /usr >"$root/install.log" ||
  { cat "$root/install.log"; fail "cmake --install"; }
usr="$root/dest/usr"
game="$usr/bin/kaldren"

for file in \
  bin/kaldren \
  share/applications/kaldren.desktop \
  share/metainfo/kaldren.metainfo.xml \
  share/icons/hicolor/scalable/apps/kaldren.svg \
  share/man/man6/kaldren.6.gz \
  share/kaldren/examples/qz_data \
  share/doc/kaldren/copyright; do
  [ -s "$usr/$file" ] || fail "not installed: $file"
done
[ -x "$game" ] || fail "the program is not executable"
for size in 16 32 48 64 128 256; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/kaldren.png"
  [ -s "$png" ] || fail "no ${size}px icon"
  # The PNG header holds width and height as big-endian numbers at bytes 16 and 20.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$width $height" = "$size $size" ] || fail "${size}px icon is ${width}x${height}"
done
gzip -t "$usr/share/man/man6/kaldren.6.gz" || fail "man page is not gzip"
# The sample saves arrive byte for byte.
diff -r "$source/examples" "$usr/share/kaldren/examples" >/dev/null || fail "sample saves differ"
grep -q '^Exec=kaldren$' "$usr/share/applications/kaldren.desktop" || fail "desktop entry Exec"

# The command line answers without any display.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
[ "$("${nodisplay[@]}" "$game" --version)" = "kaldren $version" ] || fail "--version"
"${nodisplay[@]}" "$game" --help >"$root/help" || fail "--help exit code"
grep -q '^Usage: kaldren \[options\]$' "$root/help" || fail "--help does not name the command"
grep -q 'Show this help.' "$root/help" || fail "--help has no English line"
grep -q 'この説明を表示します。' "$root/help" || fail "--help has no Japanese line"
status=0
"${nodisplay[@]}" "$game" --no-such-option 2>"$root/error" || status=$?
[ "$status" = 2 ] || fail "unknown option gave exit code $status, not 2"
grep -q "no-such-option" "$root/error" || fail "unknown option is not named"

# The game starts in an empty home: it makes the per-user save folder and keeps running
# until stopped (the title screen waits for the player).
home="$root/home"
mkdir "$home" "$root/elsewhere"
status=0
(cd "$root/elsewhere" && env -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
  timeout 5 "$game" 2>"$root/start.err") || status=$?
[ "$status" = 124 ] || { cat "$root/start.err" >&2; fail "the game stopped by itself (exit $status)"; }
[ -d "$home/.local/share/KALDREN" ] || fail "no per-user save folder"
! grep -qiE 'error|warning|sanitizer' "$root/start.err" ||
  { cat "$root/start.err" >&2; fail "the game complained while starting"; }
echo "installed game: files, command line and start all fine"
