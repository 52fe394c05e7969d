#!/usr/bin/env bash
# Bakes one clip, a score (.abc) or a recipe (.sox), into Ogg Vorbis. assets/README.md describes both formats.
set -euo pipefail -o noglob
export LC_ALL=C SOX_OPTS='-R -V1' # -R seeds the noise, so that a source always gives the same bytes.

readonly RATE=44100
readonly PEAK_DB=-2 # Room for the encoder's overshoot.
readonly SOUNDFONT=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3
readonly FLOAT=(-e floating-point -b 32)
readonly NUMBER='^-?[0-9]+(\.[0-9]+)?$'

if (($# != 2)); then
  echo "usage: ${0##*/} SOURCE OUT.ogg" >&2
  exit 2
fi
readonly source=$1 out=$2
place=$source
level=

work=$(mktemp -d)
finish() {
  local status=$?
  rm -rf "$work"
  ((status == 0)) || echo "$place: cannot bake this sound" >&2
}
trap finish EXIT

fail() {
  echo "$*" >&2
  exit 1
}

need_numbers() {
  local value
  for value; do
    [[ $value =~ $NUMBER ]] || fail "expected a number, found '$value'"
  done
}

# render_layer FILE START LENGTH ATTACK GAIN WAVE [EFFECT...]
render_layer() {
  (($# >= 6)) || fail "a layer is START LENGTH ATTACK GAIN WAVE [EFFECT...]"
  local file=$1 start=$2 length=$3 attack=$4 gain=$5
  shift 5
  need_numbers "$start" "$length" "$attack" "$gain"

  local wave=(synth "$length" "$@")
  if [[ $1 == whoosh ]]; then
    (($# >= 3)) || fail "a whoosh is: whoosh FROM/TO WIDTH"
    # sox cannot sweep a filter, but low noise times a gliding tone is a gliding band of noise.
    wave=(synth "$length" whitenoise lowpass "$3" lowpass "$3" synth "$length" sine fmod "$2" highpass "$3" "${@:4}")
  fi
  local decay
  decay=$(awk "BEGIN { print ($length - $attack) * 0.99 }")
  # Two straight fades make a curved one, which dies away as struck things do.
  sox -r "$RATE" -c 1 -n "${FLOAT[@]}" "$file" "${wave[@]}" highpass 30 \
    fade h "$attack" "$length" "$decay" fade t 0 "$length" "$decay" gain -n "$gain" pad "$start"
}

render_recipe() {
  local line words number=0 layers=() effects=()
  while IFS= read -r line || [[ $line ]]; do
    place=$source:$((++number))
    read -ra words <<<"${line%%#*}"
    case ${words[0]-} in
      '') ;;
      level) level=${words[1]-} ;;
      mix) effects+=("${words[@]:1}") ;;
      *)
        render_layer "$work/$number.wav" "${words[@]}"
        layers+=(-v 0.1 "$work/$number.wav")
        ;;
    esac
  done <"$source"
  place=$source
  ((${#layers[@]} > 0)) || fail "the recipe has no layer"
  # A lone layer needs something to be mixed with; the padding is where a reverb rings out.
  sox -r "$RATE" -c 1 -n "$work/silence.wav" trim 0 0.01
  sox -m "${layers[@]}" -v 0 "$work/silence.wav" "${FLOAT[@]}" "$work/raw.wav" pad 0 2 "${effects[@]}" channels 1
  trim_tail
}

render_score() {
  local report loop
  level=$(sed -n 's/^% level //p' "$source")
  loop=$(sed -n 's/^% loop //p' "$source")
  # abc2midi succeeds whatever it is given: only its report tells of a wrong note or a short bar.
  report=$(abc2midi "$source" -o "$work/score.mid")
  if grep -iE 'error|warning' <<<"$report" >&2 || [[ ! -s $work/score.mid ]]; then
    fail "abc2midi does not accept the score"
  fi
  [[ -r $SOUNDFONT ]] || fail "$SOUNDFONT is missing"
  fluidsynth -niq -f /dev/null -r "$RATE" -g 0.3 -C 0 -o synth.dynamic-sample-loading=1 -O float -T wav \
    -F "$work/raw.wav" "$SOUNDFONT" "$work/score.mid"
  if [[ $loop ]]; then
    close_loop "$loop"
  else
    trim_tail
  fi
}

trim_tail() {
  sox "$work/raw.wav" "$work/clip.wav" gain -n -1 reverse silence 1 0.001 -54d fade t 0.01 reverse
}

# What still rings at the end of the tune is laid over its start, where it would be heard on the next round.
close_loop() {
  need_numbers "$1"
  sox "$work/raw.wav" "$work/body.wav" trim 0 "$1"
  sox "$work/raw.wav" "$work/tail.wav" trim "$1"
  sox -m "$work/body.wav" "$work/tail.wav" "$work/clip.wav"
}

# Brings the loudest twentieth of a second to the clip's level, or as near as its peak allows.
# The padding is for the meter, which ignores the start of what it hears.
encode() {
  [[ $level ]] || fail "no level is given"
  need_numbers "$level"
  local gain
  gain=$(sox "$work/clip.wav" -n pad 0.5 stats -w 0.05 2>&1 | awk -v level="$level" -v ceiling="$PEAK_DB" '
    /^Pk lev dB/ { room = ceiling - $4 }
    /^RMS Pk dB/ { wanted = level - $4 }
    END { print wanted < room ? wanted : room }')
  need_numbers "$gain"
  sox "$work/clip.wav" -b 16 "$work/final.wav" gain "$gain"
  oggenc --quiet --quality 5 --serial 1 -o "$work/final.ogg" "$work/final.wav"
  mv "$work/final.ogg" "$out"
}

[[ -r $source ]] || fail "cannot read the file"
case $source in
  *.sox) render_recipe ;;
  *.abc) render_score ;;
  *) fail "expected a .sox or an .abc file" ;;
esac
encode
