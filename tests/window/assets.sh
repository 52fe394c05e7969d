#!/usr/bin/env bash
# An installed copy with one asset broken stops at once, before anything is saved: it fails, says in one line which
# file is at fault, and leaves the save as it was.
source "$(dirname "$0")/common.sh"
export XDG_DATA_HOME=$scratch/data
installed=$scratch/installed
cmake --install "$(dirname "$1")" --prefix "$installed" >/dev/null

"$installed/bin/pellbolt" &
game=$!
window_named Pellbolt >/dev/null || fail "the installed copy opened no window"
eventually something_sounded
kill -TERM $game
wait $game || fail "the installed copy ended with status $?"
saves=$XDG_DATA_HOME/pellbolt
grep -q '"gH"' "$saves/settings.json" || fail "the installed copy did not save"
cp -a "$saves" "$scratch/saved"

# stops FILE [TEXT]: a copy in which that file of the assets is missing, or holds that text. It also says so in a box.
stops() {
  local file=$1 copy=$scratch/copy status=0
  rm -rf "$copy"
  mkdir -p "$copy/bin" "$copy/share"
  cp "$installed/bin/pellbolt" "$copy/bin"
  cp -rs "$installed/share/pellbolt" "$copy/share"
  rm "$copy/share/pellbolt/$file"
  [ $# = 1 ] || printf '%s' "$2" >"$copy/share/pellbolt/$file"
  SDL_AUDIODRIVER=dummy timeout 20 "$copy/bin/pellbolt" 2>"$scratch/said" &
  local game=$!
  answer_box "Pellbolt cannot start"
  wait $game || status=$?
  [ $status = 1 ] || fail "$file broken: exit status $status"
  [ "$(wc -l <"$scratch/said")" = 1 ] && grep -qF "$file" "$scratch/said" || fail "$file broken: said $(cat "$scratch/said")"
  diff -r "$scratch/saved" "$saves" >/dev/null || fail "$file broken: the save folder changed"
}

stops KeyTables.json
stops KeyTables.json '{"text": [12, 200, '
stops KeyTables.json '{}'
stops Data/Enemy.json
stops Data/Hero.json '[]'
stops Data/WaveConfig.json '[]'
stops Data/Floor.json '[{"id": 1, '
stops Data/Localization_english.json ''
stops Collection/AssetsCollection.json '{"heroAnimationDataAssets": ["bard", '
stops Collection/AssetsCollection.json '{}'
stops figures/knight.json
stops figures/victory_timeline.json '{"scale": 1, '
stops skeletons/foe.json '['
stops sprites.json '{"icon": {"file": '
stops sprites.json ''
stops fonts/Mplus2-Black.otf ''
