#!/usr/bin/env bash
# How the real game ends where it is left little to go on: with its standard streams closed, and without room for its
# last save.
source "$(dirname "$0")/common.sh"
export SDL_AUDIODRIVER=dummy
program=$1

# ends_within SECONDS PID: the program ends in that time, or is killed and the test fails.
ends_within() {
  timeout "$1" tail --pid="$2" -f /dev/null || {
    kill -KILL "$2"
    fail "it had not ended $1 s after it was told to"
  }
}

# Closed streams are not for the game's folder or its display to take, nor its lines for them.
"$program" --data-dir "$scratch/save" --size 360x640 <&- >&- 2>&- &
game=$!
window_named Pellbolt >/dev/null
sleep 3
kill -TERM $game
ends_within 10 $game
wait $game || fail "exit status $? with its streams closed"
grep -q '"gH"' "$scratch/save/settings.json" || fail "there is no save with its streams closed"

# unsaved_close LANGUAGE TITLE HOW: a close whose save does not reach the disk is told in a box too, for a game started
# from the desktop's menu has no terminal. HOW is "unwritten", where every sync fails, so that the save before stays
# and is the one that the next start goes on from; or "unfinished", where only the folder's sync fails, once the new
# copy is in place. The box speaks the language of the save on the disk.
unsaved_close() {
  local status=0 failing told
  if [ "$3" = unwritten ]; then
    failing=(-e trace=fsync -e inject=fsync:error=ENOSPC)
    told="could not be saved as it closed: could not write .*settings.json.tmp.new: No space left on device"
  else
    failing=(-P "$scratch/save" -e trace=fsync -e inject=fsync:error=EIO)
    told="was saved as it closed, but the save could not be finished: could not sync the folder .*: Input/output error"
  fi
  sed -i '/"currentLanguage"/d' "$scratch/save/settings.json"
  sed -i "1a\\  \"currentLanguage\": \"$1\"," "$scratch/save/settings.json"
  cp "$scratch/save/settings.json" "$scratch/before"
  strace -f -o /dev/null "${failing[@]}" "$program" --data-dir "$scratch/save" --size 360x640 2>"$scratch/said" &
  local tracer=$!
  window=$(window_named Pellbolt)
  sleep 3
  kill -TERM "$(xdotool getwindowpid "$window")"
  answer_box "$2" "$PWD/$3-close-$1.png"
  ends_within 10 $tracer
  wait $tracer || status=$?
  [ $status = 1 ] || fail "exit status $status after a close $3 in $1"
  [ "$(grep -c '^pellbolt:' "$scratch/said")" = 1 ] && grep -q "^pellbolt: the game $told\$" "$scratch/said" ||
    fail "the close $3 in $1 was not told in one line: $(cat "$scratch/said")"
  if [ "$3" = unwritten ]; then
    cmp -s "$scratch/before" "$scratch/save/settings.json" || fail "the save before the failed one was not kept"
  elif cmp -s "$scratch/before" "$scratch/save/settings.json"; then
    fail "the save left unfinished in $1 is not in place"
  fi
}
unsaved_close english "Pellbolt could not save" unwritten
unsaved_close english "Pellbolt could not save" unfinished
unsaved_close vietnamease "Pellbolt không lưu được trò chơi" unwritten
unsaved_close vietnamease "Pellbolt không lưu được trò chơi" unfinished
