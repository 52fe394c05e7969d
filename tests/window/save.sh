#!/usr/bin/env bash
# A save killed at any step of its flush, by the game or by the play driver, loses nothing: the next start goes on
# from the newest whole copy. A start that stops leaves the save folder as it found it.
source "$(dirname "$0")/common.sh"
game=$1
play=$(dirname "$game")/pellbolt-play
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
# kill_at CALLS N: strace's way to kill the program as it makes its Nth call of one of them. Each is counted alone,
# so naming both renameat and renameat2 finds the renames whichever the C library makes of them.
kill_at() { echo "-e trace=$1 -e inject=$1:signal=SIGKILL:when=$2"; }
# killed COMMAND...: runs it, and fails unless it was killed, saying so on the script's own stderr.
exec 3>&2
killed() {
  local status=0
  "$@" || status=$?
  [ $status = 137 ] || fail "not killed, but ended with $status: $*" 2>&3
}
# play_game [WRAPPER...]: the game on the saves, asked to quit, which saves, once it has shown for a while. Its status.
# shellcheck disable=SC2120
play_game() {
  SDL_AUDIODRIVER=dummy "$@" "$game" --data-dir "$saves" 2>/dev/null &
  window=$(window_named Pellbolt) || fail "the game opened no window"
  sleep 2
  kill -TERM "$(xdotool getwindowpid "$window")"
  wait %%
}
# ends_whole FILE: the file ends where a whole settings file does.
ends_whole() { [ "$(tail -c 2 "$1")" = "}" ]; }
# damage FILE: one character of its entry changed, as a bad sector might.
damage() {
  cp "$1" "$scratch/sound.json"
  sed -i -E '/"gH":/{s/("gH": "[^"]{40})A/\1B/;t;s/("gH": "[^"]{40})./\1A/}' "$1"
  cmp -s "$scratch/sound.json" "$1" && fail "the entry was not changed"
  return 0
}

# Each step, as the call that kills the flush after it, and the copy that holds the newest whole save then.
# The first rename puts the synced new copy at the temporary name.
renames=renameat,renameat2
steps=("$renames 2 settings.json.tmp" "$renames 3 settings.json.tmp" "fsync 2 settings.json" "exit_group 1 settings.json")
for step in "${steps[@]}"; do
  read -r call n newest <<<"$step"
  # The play driver: it knows the cash it saved.
  arrange
  # shellcheck disable=SC2046
  said=$(printf 'set cash 999\nwait 2\nstate\nquit\n' |
    killed strace -f -o /dev/null $(kill_at "$call" "$n") "$play" --data-dir "$saves" 2>/dev/null | tail -1)
  expected=$(sed -n 's/.*"cash":"\([0-9]*\)".*/\1/p' <<<"$said")
  [ -n "$expected" ] && [ "$expected" != 888 ] || fail "the driver, cut at $call $n: said $said"
  [ "$(cash "$saves")" = "$expected" ] || fail "the driver, cut at $call $n: went on with $(cash "$saves"), not $expected"

  # The game, which saves as it is asked to quit.
  arrange
  # shellcheck disable=SC2046
  killed play_game strace -f -o /dev/null $(kill_at "$call" "$n")
  if [ "$newest" = settings.json.tmp ]; then
    [ -f "$saves/$newest" ] || fail "the game, cut at $call $n, left no $newest"
  fi
  expected=$(alone "$saves/$newest")
  [ "$(cash "$saves")" = "$expected" ] || fail "the game, cut at $call $n: went on with $(cash "$saves"), not $expected"
done

# A flush cut inside its last write: its entries are whole, so the game goes on from them, but the copy is no file to
# keep. The save after it writes them afresh, and keeps the whole copy before it as the previous one.
arrange
previous=$(cash "$saves")
# shellcheck disable=SC2046
printf 'set cash 999\nwait 2\nquit\n' |
  killed strace -f -o /dev/null $(kill_at $renames 2) "$play" --data-dir "$saves" >/dev/null 2>&1
truncate -s -2 "$saves/settings.json.tmp"
expected=$(alone "$saves/settings.json.tmp")
[ -n "$expected" ] && [ "$expected" != "$previous" ] || fail "a temporary copy cut at its end holds $expected"
[ "$(cash "$saves")" = "$expected" ] || fail "a temporary copy cut at its end: went on with $(cash "$saves")"
play_game || fail "a temporary copy cut at its end: the game failed"
ends_whole "$saves/settings.json" && ends_whole "$saves/settings.json.bak" || fail "a cut copy was kept"
[ "$(alone "$saves/settings.json.bak")" = "$previous" ] || fail "a temporary copy cut at its end became the previous"

# A start on a temporary copy cut in its last bytes goes on from it, the one copy of the newest save. A flush that
# fails, or is killed before its new copy is in place, leaves it there for the next start.
torn() {
  rm -rf "$saves" && mkdir "$saves"
  printf 'set tutorial done\nset floor 12\nset cash 888\nwait 1\nquit\n' | "$play" --data-dir "$saves" 2>/dev/null >&2
  printf 'set cash 999\nwait 1\nquit\n' | "$play" --data-dir "$saves" 2>/dev/null >&2
  mv "$saves/settings.json" "$saves/settings.json.tmp"
  cp "$saves/settings.json.bak" "$saves/settings.json"
  truncate -s -2 "$saves/settings.json.tmp"
  [ "$(cash "$saves")" = 999 ] || fail "a start on a torn temporary copy went on with $(cash "$saves")"
}
session='wait 1\npause\nresume\nwait 1\nquit\n'
torn
# shellcheck disable=SC2059
printf "$session" | strace -f -o /dev/null -e trace=fsync,fdatasync -e inject=fsync,fdatasync:error=EIO \
  "$play" --data-dir "$saves" >/dev/null 2>"$scratch/said" || true
grep -q "^error: could not write .*settings.json.tmp.new: Input/output error" "$scratch/said" ||
  fail "a save that could not be synced said $(cat "$scratch/said")"
[ "$(cash "$saves")" = 999 ] || fail "saves that failed on a torn temporary copy lost it: $(cash "$saves")"
# The new copy, opened and then written, under the name of its own; strace finds the open by that name and the write
# by the file's path.
for call in openat write; do
  torn
  # shellcheck disable=SC2046,SC2059
  printf "$session" | killed strace -f -o /dev/null -P settings.json.tmp.new -P "$saves/settings.json.tmp.new" \
    $(kill_at $call 1) "$play" --data-dir "$saves" >/dev/null 2>&1
  [ "$(cash "$saves")" = 999 ] || fail "a save killed at the $call of its new copy lost the torn one: $(cash "$saves")"
done

# A current copy with a slip beside a sound entry: the game goes on from it, and sets it aside only once the new copy
# is safe. Saves that fail, or are killed at any call of theirs up to the new copy's place, leave a start going on from
# it or from the new copy, with or without the previous copy beside it.
slipped() {
  rm -rf "$saves" && mkdir "$saves"
  printf 'set tutorial done\nset floor 12\nset cash 888\nwait 1\nquit\n' | "$play" --data-dir "$saves" 2>/dev/null >&2
  printf 'set cash 999\nwait 1\nquit\n' | "$play" --data-dir "$saves" 2>/dev/null >&2
  truncate -s -2 "$saves/settings.json"
  [ "$(cash "$saves")" = 999 ] || fail "a start on a current copy with a slip went on with $(cash "$saves")"
}
# kept HOW: a start goes on from the slipped copy or a newer one, and so it does without the previous copy.
kept() {
  rm -rf "$scratch/without" && cp -a "$saves" "$scratch/without" && rm -f "$scratch/without/settings.json.bak"
  for folder in "$saves" "$scratch/without"; do
    found=$(cash "$folder")
    [ -n "$found" ] && [ "$found" -ge 999 ] || fail "a slipped current copy, $1: $folder went on with ${found:-nothing}"
  done
}
slipped
# shellcheck disable=SC2059
printf "$session" | strace -f -o /dev/null -e trace=fsync -e inject=fsync:error=ENOSPC "$play" --data-dir "$saves" \
  >/dev/null 2>&1 && fail "saves whose every sync failed succeeded"
kept "every sync failing"
for call in openat write fsync renameat; do
  slipped
  # shellcheck disable=SC2046,SC2059
  printf "$session" | killed strace -f -o /dev/null -P settings.json.tmp.new -P "$saves/settings.json.tmp.new" \
    $(kill_at $call 1) "$play" --data-dir "$saves" >/dev/null 2>&1
  kept "killed at the $call of its new copy"
done
# Then the folder's sync, the setting aside, the sync after it, the rename into place and the last sync.
for step in "fsync 2" "renameat2 1" "fsync 3" "renameat 2" "fsync 4"; do
  read -r call n <<<"$step"
  slipped
  # shellcheck disable=SC2046,SC2059
  printf "$session" | killed strace -f -o /dev/null $(kill_at "$call" "$n") "$play" --data-dir "$saves" >/dev/null 2>&1
  kept "killed at its call $n of $call"
done
[ -f "$saves/settings.json.unreadable" ] || fail "a slipped current copy was not set aside before the last rename"

# A folder that cannot be synced fails the save as a file does, while one that cannot be synced at all is no failure.
# The renames before it stand, and the saves after it succeed: the first of them writes its copy again, over the current
# one, and moves nothing to the previous name. It starts on a whole temporary copy, so that the first save ends the
# flush that was cut short before its own: the sync that fails is its second, after the renames, not the one before.
for error in EIO EINVAL; do
  arrange
  # shellcheck disable=SC2046
  printf 'set cash 999\nwait 2\nquit\n' |
    killed strace -f -o /dev/null $(kill_at $renames 2) "$play" --data-dir "$saves" >/dev/null 2>&1
  printf 'set cash 1000\nwait 1\npause\nresume\nwait 1\nquit\n' |
    strace -f -o "$scratch/calls" -P "$saves" -e trace=fsync,openat,renameat -e inject=fsync:error=$error:when=2 \
      "$play" --data-dir "$saves" >/dev/null 2>"$scratch/said" || true
  errors=$(grep '^error:' "$scratch/said" || true)
  if [ $error = EIO ]; then
    [ "$errors" = "error: could not sync the folder $saves: Input/output error" ] ||
      fail "a folder that could not be synced said: $errors"
    awk '/INJECTED/ {after = 1; next} after && /fsync/ {exit} after' "$scratch/calls" >"$scratch/retry"
    grep -q '"settings.json.tmp.new", O_WRONLY' "$scratch/retry" || fail "the save after a failed sync wrote nothing"
    ! grep -q '"settings.json", [0-9]*, "settings.json.bak"' "$scratch/retry" ||
      fail "the save after a failed sync moved the current copy to the previous name"
  else
    [ -z "$errors" ] || fail "a folder that cannot be synced at all said: $errors"
  fi
  [ "$(cash "$saves")" = 1000 ] || fail "after a folder that could not be synced ($error): $(cash "$saves")"
  ends_whole "$saves/settings.json.bak" || fail "after a folder that could not be synced ($error): no whole previous copy"
done

# Links where the save goes: what they point at is never written, and the save is a file in the folder itself.
for who in driver game; do
  arrange
  echo "the player's own" >"$scratch/elsewhere"
  cp "$scratch/elsewhere" "$scratch/elsewhere.before"
  ln -s "$scratch/elsewhere" "$saves/settings.json.tmp"
  if [ $who = driver ]; then
    # Its clock file is written as the save is.
    ln -sf "$scratch/elsewhere" "$saves/play-clock.txt"
    printf 'set cash 999\nwait 1\nquit\n' | "$play" --data-dir "$saves" >/dev/null 2>&1 ||
      fail "the driver could not save"
    [ -f "$saves/play-clock.txt" ] && [ ! -L "$saves/play-clock.txt" ] || fail "the driver left its clock file a link"
  else
    play_game || fail "the game could not save"
  fi
  cmp -s "$scratch/elsewhere" "$scratch/elsewhere.before" ||
    fail "the $who wrote through a link: $(head -c 40 "$scratch/elsewhere")"
  [ -f "$saves/settings.json" ] && [ ! -L "$saves/settings.json" ] || fail "the $who made the save a link"
  [ ! -e "$saves/settings.json.tmp" ] && [ ! -L "$saves/settings.json.tmp" ] || fail "the $who left the link"
done

# A settings.json that the player made a link to the copy before it, by either name: the file that the link shows is
# the one copy, which stays at settings.json.bak, and the first save puts its own file in the link's place, so no link
# is left to point at itself, and every later start goes on from the newest save. So too where that first save fails
# to take the link's place, and the next start tries again.
for link in settings.json.bak "$saves/settings.json.bak" "settings.json.bak failing"; do
  read -r target failing <<<"$link"
  arrange
  mv "$saves/settings.json" "$saves/settings.json.bak"
  ln -s "$target" "$saves/settings.json"
  # The renames put the new copy at the temporary name, then in the link's place.
  printf 'set cash 1000\nwait 1\nquit\n' |
    strace -f -o /dev/null -e trace=renameat ${failing:+-e inject=renameat:error=EIO:when=2} \
      "$play" --data-dir "$saves" >/dev/null 2>"$scratch/said" || true
  if [ -n "$failing" ]; then
    grep -q "^error: could not rename .*settings.json.tmp to settings.json: Input/output error" "$scratch/said" ||
      fail "a link to $link: the save said $(cat "$scratch/said")"
  fi
  for next in 1001 1002; do
    [ "$(cash "$saves")" = $((next - 1)) ] || fail "a link to $link: went on with $(cash "$saves"), not $((next - 1))"
    printf 'set cash %s\nwait 1\nquit\n' $next | "$play" --data-dir "$saves" >/dev/null 2>&1 ||
      fail "a link to $link: the driver could not save"
  done
  [ "$(cash "$saves")" = 1002 ] || fail "a link to $link: went on with $(cash "$saves"), not 1002"
  [ -z "$(find "$saves" -type l)" ] || fail "a link to $link: the saves left links: $(find "$saves" -type l)"
  [ "$(alone "$saves/settings.json.bak")" = 1001 ] || fail "a link to $link: the previous copy is not the save before"
done

# A save killed at the sync after it set a damaged current or previous copy aside, or both: that rename may not be on
# the disk yet, so the save that ends it syncs the folder before it renames or links anything.
for damaged in settings.json settings.json.bak "settings.json settings.json.bak"; do
  arrange
  for file in $damaged; do
    damage "$saves/$file"
    cp "$saves/$file" "$scratch/$file.damaged"
  done
  # The new copy's sync, the folder's before the setting aside, and the one after it.
  printf 'set cash 999\nwait 1\nquit\n' |
    killed strace -f -o /dev/null -e trace=fsync -e inject=fsync:signal=SIGKILL:when=3 "$play" --data-dir "$saves" \
      >/dev/null 2>&1
  printf 'set cash 1000\nwait 1\nquit\n' |
    strace -f -y -o "$scratch/calls" -e trace=fsync,renameat,renameat2,linkat "$play" --data-dir "$saves" >/dev/null 2>&1 ||
    fail "the save after one killed as it set $damaged aside failed"
  first=$(grep -m 1 -E 'renameat|linkat|fsync\([0-9]+<'"$saves"'>\)' "$scratch/calls")
  [[ "$first" == *fsync* ]] || fail "the save after one killed as it set $damaged aside began with: $first"
  for file in $damaged; do
    cmp -s "$scratch/$file.damaged" "$saves/$file.unreadable" || fail "a damaged $file, set aside by a killed save, was lost"
  done
  [ "$(cash "$saves")" = 1000 ] || fail "the save after one killed as it set $damaged aside: $(cash "$saves")"
done

# A damaged entry, and a loop of links where it would be kept: the start goes on from the previous copy and says so,
# and the damaged one is kept under the next free name.
arrange
damage "$saves/settings.json"
cp "$saves/settings.json" "$scratch/damaged.json"
ln -s settings.json.unreadable "$saves/settings.json.unreadable"
printf 'wait 2\nexpect top MessagesPopup\nexpect text copy saved before it\nexpect floor 8\nkill\n' |
  "$play" --data-dir "$saves" 2>/dev/null >/dev/null || fail "the driver did not restore beside a loop of links"
play_game || fail "the game did not restore beside a loop of links"
[ -L "$saves/settings.json.unreadable" ] || fail "the loop of links was replaced"
cmp -s "$scratch/damaged.json" "$saves/settings.json.unreadable2" || fail "the damaged copy was not kept aside"
printf 'wait 0.5\nexpect floor 8\nkill\n' | "$play" --data-dir "$saves" 2>/dev/null >/dev/null ||
  fail "the game did not go on from the previous copy beside a loop of links"

# One damaged file under two names, settings.json a link to settings.json.bak: it is told as the one copy, and kept
# aside once, under the name aside of the file itself, which holds its bytes after the save.
arrange
damage "$saves/settings.json"
mv "$saves/settings.json" "$saves/settings.json.bak"
cp "$saves/settings.json.bak" "$scratch/damaged.json"
ln -s settings.json.bak "$saves/settings.json"
printf 'wait 2\nstate\nquit\n' | "$play" --data-dir "$saves" 2>/dev/null >"$scratch/said" ||
  fail "the driver could not save beside one damaged file under two names"
grep -q 'no copy of it from before.*as settings.json.bak.unreadable\.' "$scratch/said" ||
  fail "one damaged file under two names was told as: $(grep -o '"Your saved game[^"]*"' "$scratch/said")"
cmp -s "$scratch/damaged.json" "$saves/settings.json.bak.unreadable" ||
  fail "one damaged file under two names was not kept aside under its own name"
[ "$(cd "$saves" && echo ./*unreadable*)" = ./settings.json.bak.unreadable ] && [ -z "$(find "$saves" -type l)" ] ||
  fail "one damaged file under two names left: $(ls -l "$saves")"

# A damaged entry at the temporary name, as a flush cut before its move into place leaves it, is told as one at the
# current name is, and kept aside under its own name by a link. Killed at any call of the save that keeps it, from the
# link on, the damaged copy lies at one of its two names, and a start goes on from the copy before or the new one.
damaged_temporary() {
  arrange
  mv "$saves/settings.json" "$saves/settings.json.tmp"
  cp "$saves/settings.json.bak" "$saves/settings.json"
  damage "$saves/settings.json.tmp"
  cp "$saves/settings.json.tmp" "$scratch/damaged.json"
}
damaged_temporary
told='wait 2\nexpect top MessagesPopup\nexpect text copy saved before it\nexpect text settings.json.tmp.unreadable'
# shellcheck disable=SC2059
printf "$told\nexpect floor 8\nquit\n" | "$play" --data-dir "$saves" >/dev/null 2>&1 ||
  fail "a damaged temporary copy was not told"
cmp -s "$scratch/damaged.json" "$saves/settings.json.tmp.unreadable" || fail "a damaged temporary copy was not kept"
# The link and its sync, the new copy's rename, the sync after it, the two renames into place and the last sync. The
# save after each keeps the damaged copy under one name aside, whichever names it was left at.
for step in "linkat 1" "fsync 1" "renameat 1" "fsync 3" "renameat 2" "renameat 3" "fsync 4"; do
  read -r call n <<<"$step"
  damaged_temporary
  # shellcheck disable=SC2046,SC2059
  printf "$session" | killed strace -f -o /dev/null $(kill_at "$call" "$n") "$play" --data-dir "$saves" >/dev/null 2>&1
  cmp -s "$scratch/damaged.json" "$saves/settings.json.tmp" ||
    cmp -s "$scratch/damaged.json" "$saves/settings.json.tmp.unreadable" ||
    fail "a damaged temporary copy, killed at its call $n of $call, was lost"
  found=$(cash "$saves")
  [ -n "$found" ] && [ "$found" -ge 777 ] || fail "a damaged temporary copy, killed at its call $n of $call: ${found:-nothing}"
  # shellcheck disable=SC2059
  printf "$session" | "$play" --data-dir "$saves" >/dev/null 2>&1 || fail "the save after a cut at $call $n failed"
  aside=$(cd "$saves" && echo settings.json.tmp.unreadable*)
  [ "$aside" = settings.json.tmp.unreadable ] && cmp -s "$scratch/damaged.json" "$saves/$aside" ||
    fail "after a cut at $call $n and a save, the damaged temporary copy lies aside as: $aside"
done

# Where the kernel or the file system will not link the damaged temporary copy, it is kept aside by a copy of its bytes,
# and the save lands. A failure of the disk fails the save, and leaves the copy where a start reads it.
damaged_temporary
printf 'set cash 999\nwait 2\nquit\n' |
  strace -f -o /dev/null -e trace=linkat -e inject=linkat:error=EPERM "$play" --data-dir "$saves" >/dev/null 2>&1 ||
  fail "a damaged temporary copy that could not be linked failed the save"
cmp -s "$scratch/damaged.json" "$saves/settings.json.tmp.unreadable" && [ ! -e "$saves/settings.json.tmp" ] ||
  fail "a damaged temporary copy that could not be linked was not kept aside"
[ "$(stat -c %h "$saves/settings.json.tmp.unreadable")" = 1 ] || fail "a damaged temporary copy was linked after all"
[ "$(cash "$saves")" = 999 ] || fail "the save beside a damaged temporary copy that could not be linked: $(cash "$saves")"
# Killed as it syncs that copy, the save leaves nothing at a name aside, and the next, whose link is refused too, keeps
# the bytes under the first.
damaged_temporary
printf 'set cash 999\nwait 2\nquit\n' |
  killed strace -f -o /dev/null -e trace=linkat,fsync -e inject=linkat:error=EPERM -e inject=fsync:signal=SIGKILL:when=1 \
    "$play" --data-dir "$saves" >/dev/null 2>&1
cmp -s "$scratch/damaged.json" "$saves/settings.json.tmp" && [ -z "$(find "$saves" -name "*unreadable*")" ] ||
  fail "a copy of a damaged temporary copy, killed at its sync, left: $(ls "$saves")"
printf 'set cash 999\nwait 2\nquit\n' |
  strace -f -o /dev/null -e trace=linkat -e inject=linkat:error=EPERM "$play" --data-dir "$saves" >/dev/null 2>&1 ||
  fail "the save after a copy killed at its sync failed"
aside=$(cd "$saves" && echo settings.json.tmp.unreadable*)
[ "$aside" = settings.json.tmp.unreadable ] && cmp -s "$scratch/damaged.json" "$saves/$aside" ||
  fail "after a copy killed at its sync and a save, the damaged temporary copy lies aside as: $aside"
damaged_temporary
printf 'set cash 999\nwait 2\nquit\n' |
  strace -f -o /dev/null -e trace=linkat -e inject=linkat:error=EIO "$play" --data-dir "$saves" >/dev/null 2>"$scratch/said" &&
  fail "a save whose link failed on the disk succeeded"
grep -q "could not set .*/settings.json.tmp aside as settings.json.tmp.unreadable, so it is not written over: Input/output error" \
  "$scratch/said" || fail "a save whose link failed on the disk said $(cat "$scratch/said")"
cmp -s "$scratch/damaged.json" "$saves/settings.json.tmp" && [ ! -e "$saves/settings.json.tmp.unreadable" ] ||
  fail "a save whose link failed on the disk moved the damaged temporary copy"
# The one copy: the game goes on from what could be read of it, says so, and keeps it aside.
damaged_temporary
rm "$saves/settings.json" "$saves/settings.json.bak"
printf 'wait 2\nexpect top MessagesPopup\nexpect text what could be read of it\nexpect floor 9\nquit\n' |
  "$play" --data-dir "$saves" >/dev/null 2>&1 || fail "a damaged temporary copy alone was not told"
cmp -s "$scratch/damaged.json" "$saves/settings.json.tmp.unreadable" || fail "a damaged temporary copy alone was not kept"
printf 'wait 0.5\nexpect floor 9\nexpect cash 888\nkill\n' | "$play" --data-dir "$saves" >/dev/null 2>&1 ||
  fail "the save after a damaged temporary copy alone did not go on from what could be read of it"

# A damaged entry beside a broken asset: the start stops with one line and touches nothing, and once the asset is
# mended the next one restores the previous copy and says so.
arrange
damage "$saves/settings.json"
cp -a "$saves" "$scratch/before"
installed=$scratch/installed
cmake --install "$(dirname "$game")" --prefix "$installed" >/dev/null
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
