#!/usr/bin/env bash
# An installed copy is what a desktop expects: a valid menu entry whose Exec line starts the game, icons of each
# size, and metadata for the software centre.
source "$(dirname "$0")/common.sh"

id=net.pellbolt.pellbolt
prefix=$scratch/prefix
cmake --install "$(dirname "$1")" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/$id.desktop

desktop-file-validate "$entry" || fail "the desktop entry is not valid"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metadata is not valid"
grep -qx "Icon=$id" "$entry" || fail "the entry names another icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metadata launches another entry"
grep -q "\"applicationId\": *\"$id\"" "$prefix/share/pellbolt/Links.json" || fail "the store page names another id"
[ ! -e "$prefix/share/pellbolt/desktop" ] || fail "the desktop's files are among the game's assets"

grep -q "<release version=\"$("$1" --version | cut -d' ' -f2)\" date=\"[0-9-]*\"/>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metadata's release is not this version"

sizes=$(sed -n 's/.*data-desktop-icon="\([0-9 ]*\)".*/\1/p' "$(dirname "$0")/../../assets/art/places/icon.svg")
[ -n "$sizes" ] || fail "the icon's drawing lists no sizes"
for size in $sizes; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ "$(file -b "$icon" | grep -o '[0-9]* x [0-9]*')" = "$size x $size" ] || fail "the $size-pixel icon is $(file -b "$icon")"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "there is no scalable icon"

# As a launcher would: from anywhere, with the words of the Exec line.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
eval "command=($exec_line)"
(cd / && XDG_DATA_HOME=$scratch/data exec "${command[@]}") &
game=$!
window_named Pellbolt >/dev/null || fail "the entry's Exec line ($exec_line) opened no window"
eventually something_sounded
kill -TERM $game
wait $game || fail "exit status $?"
grep -q '"gH"' "$scratch/data/pellbolt/settings.json" || fail "the game launched from the entry did not save"
