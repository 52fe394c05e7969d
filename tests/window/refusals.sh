#!/usr/bin/env bash
# Where the game cannot start, it says why in one line and fails.
source "$(dirname "$0")/common.sh"
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy

refuses() {
  local reason=$1 status=0
  shift
  timeout 60 "$@" 2>"$scratch/said" || status=$?
  [ $status = 1 ] || fail "$*: exit status $status"
  [ "$(wc -l <"$scratch/said")" = 1 ] && grep -q "$reason" "$scratch/said" || fail "$*: said $(cat "$scratch/said")"
}

refuses "unknown option" "$1" --fullscreen
refuses "needs a value" "$1" --data-dir
refuses "portrait" "$1" --size 1280x720
refuses "/proc/pellbolt" "$1" --data-dir /proc/pellbolt
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$1"
refuses "OpenGL" env SDL_OPENGL_LIBRARY=/nonexistent "$1"
# What a missing driver comes to: the X server is asked for a context that it does not make, and the line says so.
refuses "OpenGL window (the X server refused request [0-9]*\.[0-9]*: Bad" env LIBGL_ALWAYS_INDIRECT=1 "$1"

# A save that is no file to read is left for the player to look at, and the start does not wait on it.
mkdir "$scratch/pipe"
mkfifo "$scratch/pipe/settings.json"
refuses "not a regular file" "$1" --data-dir "$scratch/pipe"
[ -p "$scratch/pipe/settings.json" ] || fail "the pipe was moved"

# A copy of the program beside no assets, and then beside only some.
mkdir "$scratch/bin"
cp "$1" "$scratch/bin/pellbolt"
refuses "assets" "$scratch/bin/pellbolt"
cp -rs "$(realpath "$(dirname "$1")/../assets")" "$scratch/assets"
rm "$scratch/assets/fonts/"*
refuses "font" "$scratch/bin/pellbolt"
