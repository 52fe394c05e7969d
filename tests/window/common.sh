# Shared by the tests that drive a real window. They run under xvfb-run.
set -euo pipefail
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$scratch/sound.raw

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Repeats a command until it succeeds, for up to a minute.
eventually() {
  for _ in $(seq 300); do
    "$@" && return
    sleep 0.2
  done
  fail "$*"
}

window_named() { timeout 60 xdotool search --sync --onlyvisible --name "^$1\$"; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
something_sounded() { [ -n "$(tr -d '\0' <"$SDL_DISKAUDIOFILE" | head -c 1 | od -An)" ]; }

# Answers the message box of that title with Return, once it shows, and keeps a picture of it where one is named. A
# program that is traced and sanitised on a busy machine may take most of a minute to show it.
answer_box() {
  local box=
  for _ in $(seq 300); do
    box=$(box_shown "$1") && break
    sleep 0.2
  done
  [ -n "$box" ] || fail "no box titled $1; the windows shown: $(xwininfo -root -tree | grep -o '"[^"]*"' | sort -u | xargs)"
  sleep 0.5
  [ $# = 1 ] || import -window "$box" "$2"
  while box_shown "$1" >/dev/null; do
    xdotool windowfocus "$box" key Return 2>/dev/null || true
    sleep 0.5
  done
}
# xdotool does not find a window whose name is of type UTF8_STRING, as SDL's boxes are.
box_shown() {
  xwininfo -name "$1" 2>/dev/null | awk '/Window id:/ {id = $4} /Map State: IsViewable/ {print id; found = 1} END {exit !found}'
}
