#!/usr/bin/env bash
# The real game in a real window: it plays music, takes clicks, saves as it closes, also on a hang-up, fails when it
# cannot, and keeps its folder to itself.
source "$(dirname "$0")/common.sh"

"$1" --data-dir "$scratch/save" --size 360x640 &
game=$!
window=$(window_named Pellbolt)
eventually something_sounded
for _ in $(seq 20); do
  click "$window" 240 400
  sleep 0.1
done

"$1" --data-dir "$scratch/save" 2>"$scratch/second" &
second=$!
answer_box "Pellbolt cannot start"
wait $second && fail "a second game started on the same folder"
grep -q "$scratch/save" "$scratch/second" || fail "the second game did not say why it stopped"

kill -TERM $game
wait $game || fail "exit status $?"
grep -q '"gH"' "$scratch/save/settings.json" || fail "there is no save"

# A closed terminal ends it as gently.
cp "$scratch/save/settings.json" "$scratch/before"
"$1" --data-dir "$scratch/save" --size 360x640 &
game=$!
window_named Pellbolt >/dev/null
sleep 3
kill -HUP $game
wait $game || fail "exit status $? after a hang-up"
cmp -s "$scratch/before" "$scratch/save/settings.json" && fail "nothing was saved at the hang-up"
cmp -s "$scratch/before" "$scratch/save/settings.json.bak" || fail "the save before the hang-up is not the previous one"

# Nor does output into a pipe whose reader has gone end it before its time.
cp "$scratch/save/settings.json" "$scratch/before"
"$1" --data-dir "$scratch/save" --size 360x640 > >(true) 2>&1 &
game=$!
window_named Pellbolt >/dev/null || fail "the game with its output gone opened no window"
sleep 3
kill -HUP $game
wait $game || fail "exit status $? after a hang-up with its output gone"
cmp -s "$scratch/before" "$scratch/save/settings.json" && fail "nothing was saved at the hang-up with its output gone"

# A file-size limit ends nothing. The sound, which goes to a file here, stops at it; the last save, for which it leaves
# no room, fails as on a full disk: the old save stays, and the exit, a line and a box say so.
cp "$scratch/save/settings.json" "$scratch/before"
(
  ulimit -f 8
  exec "$1" --data-dir "$scratch/save" --size 360x640
) 2>"$scratch/said" &
game=$!
window_named Pellbolt >/dev/null
sleep 3
kill -TERM $game
answer_box "Pellbolt could not save"
status=0
wait $game || status=$?
[ $status = 1 ] || fail "exit status $status after a save past the file-size limit"
grep -q '^pellbolt: .*could not be saved.*settings.json.tmp.new: File too large$' "$scratch/said" ||
  fail "the save past the file-size limit was not reported: $(cat "$scratch/said")"
cmp -s "$scratch/before" "$scratch/save/settings.json" || fail "the old save was not kept"
