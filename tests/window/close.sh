#!/usr/bin/env bash
# How the real game ends where its start left it little to go on: with its standard streams closed.
source "$(dirname "$0")/common.sh"
export SDL_AUDIODRIVER=dummy

# ends_within SECONDS PID: the program ends in that time, or is killed and the test fails.
ends_within() {
  timeout "$1" tail --pid="$2" -f /dev/null || {
    kill -KILL "$2"
    fail "it had not ended $1 s after it was told to"
  }
}

# Closed streams are not for the game's folder or its display to take, nor its lines for them.
"$1" --data-dir "$scratch/save" --size 360x640 <&- >&- 2>&- &
game=$!
window_named Pellbolt >/dev/null
sleep 3
kill -TERM $game
ends_within 10 $game
wait $game || fail "exit status $? with its streams closed"
grep -q '"gH"' "$scratch/save/settings.json" || fail "there is no save with its streams closed"
