#!/usr/bin/env bash
# Where the game cannot start, it says why in one line and fails.
source "$(dirname "$0")/common.sh"
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy

english="Pellbolt cannot start"
vietnamese="Không thể khởi động Pellbolt"

# refuses REASON BOX COMMAND...: the command fails and says why in one line, and where BOX is not "-" it also shows a
# box of that title until it is answered.
refuses() {
  local reason=$1 box=$2 status=0
  shift 2
  timeout 60 "$@" 2>"$scratch/said" &
  local program=$!
  [ "$box" = - ] || answer_box "$box" ${picture:+"$picture"}
  wait $program || status=$?
  [ $status = 1 ] || fail "$*: exit status $status"
  [ "$(wc -l <"$scratch/said")" = 1 ] && grep -q "$reason" "$scratch/said" || fail "$*: said $(cat "$scratch/said")"
}

# Mistakes on the command line are for the terminal that they were typed in.
refuses "unknown option" - "$1" --fullscreen
refuses "needs a value" - "$1" --data-dir
refuses "portrait" - "$1" --size 1280x720
refuses "/proc/pellbolt" "$english" "$1" --data-dir /proc/pellbolt
refuses "no display" - env -u DISPLAY -u WAYLAND_DISPLAY "$1"
refuses "OpenGL" "$english" env SDL_OPENGL_LIBRARY=/nonexistent "$1"
# What a missing driver comes to: the X server is asked for a context that it does not make, and the line says so.
refuses "OpenGL window (the X server refused request [0-9]*\.[0-9]*: Bad" "$english" env LIBGL_ALWAYS_INDIRECT=1 "$1"

# A failure that the game did not foresee stops it as a refusal does. Here the place of the assets is a link to itself,
# which the file system will not follow.
mkdir -p "$scratch/looped/bin" "$scratch/looped/share" "$scratch/kept"
cp "$1" "$scratch/looped/bin/pellbolt"
ln -s pellbolt "$scratch/looped/share/pellbolt"
echo '{"currentLanguage": "english"}' >"$scratch/kept/settings.json"
picture=$PWD/refusal-unexpected.png refuses "stopped .*Too many levels of symbolic links" "$english" "$scratch/looped/bin/pellbolt" --data-dir "$scratch/kept"
[ "$(ls -A "$scratch/kept")" = settings.json ] && [ "$(cat "$scratch/kept/settings.json")" = '{"currentLanguage": "english"}' ] ||
  fail "the save folder was changed: $(ls -A "$scratch/kept")"

# A save that is no file to read is left for the player to look at, and the start does not wait on it.
mkdir "$scratch/pipe"
mkfifo "$scratch/pipe/settings.json"
picture=$PWD/refusal-english.png refuses "not a regular file" "$english" "$1" --data-dir "$scratch/pipe"
[ -p "$scratch/pipe/settings.json" ] || fail "the pipe was moved"
# So is a folder where a save first writes its new copy, which would fail every save of the session. The box is in the
# language of the save beside it, which is read past that folder.
mkdir -p "$scratch/blocked/settings.json.tmp.new"
echo '{"currentLanguage": "vietnamease"}' >"$scratch/blocked/settings.json"
refuses "settings.json.tmp.new is not a regular file" "$vietnamese" "$1" --data-dir "$scratch/blocked"
[ -d "$scratch/blocked/settings.json.tmp.new" ] && [ "$(cd "$scratch/blocked" && echo *)" = "settings.json settings.json.tmp.new" ] ||
  fail "the folder at the scratch name was moved: $(ls -A "$scratch/blocked")"

# A copy of the program beside no assets, which has no texts but English, and then beside only some, which speaks
# the player's language.
mkdir "$scratch/bin"
cp "$1" "$scratch/bin/pellbolt"
refuses "assets" "$english" "$scratch/bin/pellbolt"
cp -rs "$(realpath "$(dirname "$1")/../assets")" "$scratch/assets"
rm "$scratch/assets/fonts/"*
mkdir -p "$scratch/pellbolt"
echo '{"currentLanguage": "vietnamease"}' >"$scratch/pellbolt/settings.json"
picture=$PWD/refusal-vietnamese.png refuses "font" "$vietnamese" "$scratch/bin/pellbolt"
