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
