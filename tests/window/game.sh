#!/usr/bin/env bash
# The real game in a real window: it plays music, takes clicks, saves as it closes and keeps its folder to itself.
source "$(dirname "$0")/common.sh"

"$1" --data-dir "$scratch/save" --size 360x640 &
game=$!
window=$(window_named Pellbolt)
eventually something_sounded
for _ in $(seq 20); do
  click "$window" 240 400
  sleep 0.1
done

"$1" --data-dir "$scratch/save" 2>"$scratch/second" && fail "a second game started on the same folder"
grep -q "$scratch/save" "$scratch/second" || fail "the second game did not say why it stopped"

kill -TERM $game
wait $game || fail "exit status $?"
grep -q '"gH"' "$scratch/save/settings.json" || fail "there is no save"
