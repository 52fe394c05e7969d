#!/usr/bin/env bash
# A save killed at any step of its flush, by the game or by the play driver, loses nothing: the next start goes on
# from the newest whole copy. A start that stops leaves the save folder as it found it.
source "$(dirname "$0")/common.sh"
play=$(dirname "$1")/pellbolt-play
saves=$scratch/saves

# cash FOLDER: the cash that a start from the folder goes on with.
cash() { printf 'wait 0.5\nstate\nkill\n' | "$play" --data-dir "$1" 2>/dev/null | sed -n 's/.*"cash":"\([0-9]*\)".*/\1/p'; }
# alone FILE: the cash of a start from that copy alone.
alone() {
  rm -rf "$scratch/alone" && mkdir "$scratch/alone"
  cp "$1" "$scratch/alone/settings.json"
  cash "$scratch/alone"
}
# Two saves, so that there is a previous copy.
arrange() {
  rm -rf "$saves" && mkdir "$saves"
  printf 'set tutorial done\nset floor 8\nset cash 777\nwait 1\nquit\n' | "$play" --data-dir "$saves" 2>/dev/null >&2
  printf 'set floor 9\nset cash 888\nwait 1\nquit\n' | "$play" --data-dir "$saves" 2>/dev/null >&2
}
# kill_at CALL N: strace's way to kill the program as it makes its Nth such call.
kill_at() { echo "-e trace=$1 -e inject=$1:signal=SIGKILL:when=$2"; }

# Each step, as the call that kills the flush after it, and the copy that holds the newest whole save then.
steps=("rename 1 settings.json.tmp" "rename 2 settings.json.tmp" "fsync 2 settings.json" "exit_group 1 settings.json")
for step in "${steps[@]}"; do
  read -r call n newest <<<"$step"
  # The play driver: it knows the cash it saved.
  arrange
  # shellcheck disable=SC2046
  said=$(printf 'set cash 999\nwait 2\nstate\nquit\n' |
    strace -f -o /dev/null $(kill_at "$call" "$n") "$play" --data-dir "$saves" 2>/dev/null | tail -1) || true
  expected=$(sed -n 's/.*"cash":"\([0-9]*\)".*/\1/p' <<<"$said")
  [ -n "$expected" ] && [ "$expected" != 888 ] || fail "the driver, cut at $call $n: said $said"
  [ "$(cash "$saves")" = "$expected" ] || fail "the driver, cut at $call $n: went on with $(cash "$saves"), not $expected"

  # The game, which saves as it is asked to quit.
  arrange
  # shellcheck disable=SC2046
  SDL_AUDIODRIVER=dummy strace -f -o /dev/null $(kill_at "$call" "$n") "$1" --data-dir "$saves" 2>/dev/null &
  window=$(window_named Pellbolt) || fail "the game opened no window"
  sleep 2
  kill -TERM "$(xdotool getwindowpid "$window")"
  wait %% && fail "the game, cut at $call $n, was not killed"
  if [ "$newest" = settings.json.tmp ]; then
    [ -f "$saves/$newest" ] || fail "the game, cut at $call $n, left no $newest"
  fi
  expected=$(alone "$saves/$newest")
  [ "$(cash "$saves")" = "$expected" ] || fail "the game, cut at $call $n: went on with $(cash "$saves"), not $expected"
done

# A damaged entry beside a broken asset: the start stops with one line and touches nothing, and once the asset is
# mended the next one restores the previous copy and says so.
arrange
# One character of the entry changed, as a bad sector might.
cp "$saves/settings.json" "$scratch/sound.json"
sed -i -E '/"gH":/{s/("gH": "[^"]{40})A/\1B/;t;s/("gH": "[^"]{40})./\1A/}' "$saves/settings.json"
cmp -s "$scratch/sound.json" "$saves/settings.json" && fail "the entry was not changed"
cp -a "$saves" "$scratch/before"
installed=$scratch/installed
cmake --install "$(dirname "$1")" --prefix "$installed" >/dev/null
printf '[]' >"$scratch/hero.json"
mv "$installed/share/pellbolt/Data/Hero.json" "$scratch/Hero.json"
cp "$scratch/hero.json" "$installed/share/pellbolt/Data/Hero.json"
SDL_AUDIODRIVER=dummy timeout 60 "$installed/bin/pellbolt" --data-dir "$saves" 2>"$scratch/said" &
answer_box "Pellbolt cannot start"
status=0
wait %% || status=$?
[ $status = 1 ] || fail "a broken asset: exit status $status"
[ "$(wc -l <"$scratch/said")" = 1 ] || fail "a broken asset: said $(cat "$scratch/said")"
diff -r "$scratch/before" "$saves" >/dev/null || fail "a start that stopped changed the save folder"
mv "$scratch/Hero.json" "$installed/share/pellbolt/Data/Hero.json"
printf 'wait 2\nexpect top MessagesPopup\nexpect text copy saved before it\nexpect floor 8\n' |
  "$play" --data-dir "$saves" 2>/dev/null >/dev/null || fail "the mended start did not restore the previous copy"
