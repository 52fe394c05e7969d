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

# unsaved_close LANGUAGE TITLE: a close whose save does not reach the disk is told in a box too, for a game started from
# the desktop's menu has no terminal. The box speaks the language of the save on the disk, which is the one before.
unsaved_close() {
  local status=0
  sed -i '/"currentLanguage"/d' "$scratch/save/settings.json"
  sed -i "1a\\  \"currentLanguage\": \"$1\"," "$scratch/save/settings.json"
  cp "$scratch/save/settings.json" "$scratch/before"
  strace -f -o /dev/null -e trace=fsync -e inject=fsync:error=ENOSPC "$program" --data-dir "$scratch/save" \
    --size 360x640 2>"$scratch/said" &
  local tracer=$!
  window=$(window_named Pellbolt)
  sleep 3
  kill -TERM "$(xdotool getwindowpid "$window")"
  answer_box "$2" "$PWD/unsaved-close-$1.png"
  ends_within 10 $tracer
  wait $tracer || status=$?
  [ $status = 1 ] || fail "exit status $status after a failed save in $1"
  [ "$(grep -c '^pellbolt:' "$scratch/said")" = 1 ] &&
    grep -q '^pellbolt: .*could not be saved.*settings.json.tmp.new: No space left on device$' "$scratch/said" ||
    fail "the failed save in $1 was not told in one line: $(cat "$scratch/said")"
  cmp -s "$scratch/before" "$scratch/save/settings.json" || fail "the save before the failed one was not kept"
}
unsaved_close english "Pellbolt could not save"
unsaved_close vietnamease "Pellbolt không lưu được trò chơi"
