#!/usr/bin/env bash
# hard_starts_test.sh GAME
# Starts the built game where a start used to go wrong, each time on the offscreen platform in
# an empty home, until its first frame: from a working folder that was deleted, with a FIFO in
# the settings file's place, and with a save folder whose name is not UTF-8.
set -uo pipefail
game="$(realpath "$1")"
root="$(mktemp -d)"
trap 'cd /; rm -rf "$root"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# start NAME [ARG...]: runs the game in the current folder with HOME=$root/NAME.home; sets
# status and leaves the error output in $root/NAME.err.
start() {
  local name="$1"
  shift
  mkdir -p "$root/$name.home"
  status=0
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$root/$name.home" QT_QPA_PLATFORM=offscreen \
    KALDREN_QUIT_AFTER_FIRST_FRAME=1 ASAN_OPTIONS=detect_leaks=0 \
    timeout 60 "$game" "$@" >"$root/$name.out" 2>"$root/$name.err" </dev/null || status=$?
}

# A working folder deleted under the game: an absolute --save-dir, no --save-dir (the per-user
# folder) and a relative one, which cannot be found and is said so.
mkdir "$root/gone"
cd "$root/gone" && rmdir "$root/gone"
start gone-absolute --save-dir "$root/saves"
[ "$status" = 0 ] || { cat "$root/gone-absolute.err" >&2; fail "deleted working folder, absolute --save-dir: exit $status"; }
[ -d "$root/saves" ] || fail "deleted working folder: no save folder made"
start gone-default
[ "$status" = 0 ] || { cat "$root/gone-default.err" >&2; fail "deleted working folder, no --save-dir: exit $status"; }
[ -d "$root/gone-default.home/.local/share/KALDREN" ] || fail "deleted working folder: no per-user save folder"
start gone-relative --save-dir saves
[ "$status" = 1 ] || fail "deleted working folder, relative --save-dir: exit $status, not 1"
grep -q "give --save-dir a path from /" "$root/gone-relative.err" ||
  { cat "$root/gone-relative.err" >&2; fail "deleted working folder, relative --save-dir: not said"; }
cd "$root"

# A FIFO as the settings file, or as the older language file: the game starts without
# waiting for a writer and leaves the FIFO as it is.
for file in kaldren.conf KALDREN.conf; do
  mkdir -p "$root/fifo-$file.home/.config/KALDREN"
  mkfifo "$root/fifo-$file.home/.config/KALDREN/$file"
  start "fifo-$file" --save-dir "$root/fifo-saves"
  [ "$status" = 0 ] || { cat "$root/fifo-$file.err" >&2; fail "FIFO as $file: exit $status"; }
  [ -p "$root/fifo-$file.home/.config/KALDREN/$file" ] || fail "FIFO as $file was replaced"
done

# A save folder named in Shift_JIS (an old episode's folder, "セーブ"): made and used under
# exactly those bytes, in a UTF-8 locale where they are not text.
sjis=$'\x83\x5a\x81\x5b\x83\x75'
mkdir "$root/sjis"
LC_ALL=C.UTF-8 start sjis --save-dir "$root/sjis/$sjis"
[ "$status" = 0 ] || { cat "$root/sjis.err" >&2; fail "Shift_JIS --save-dir: exit $status"; }
[ -d "$root/sjis/$sjis" ] || fail "Shift_JIS --save-dir: the folder of those bytes was not made"
[ "$(ls -A "$root/sjis" | wc -l)" = 1 ] || fail "Shift_JIS --save-dir: another folder was made"

[ "$failures" = 0 ] || exit 1
echo "hard starts: all fine"
