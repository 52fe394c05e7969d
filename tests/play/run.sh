#!/usr/bin/env bash
# run.sh DRIVER SCRIPT [SEED]: plays a script. A line "# restart" ends the run, and the next one starts on the same save.
# A line "# repeat 3: COMMAND; COMMAND" stands for those commands, that many times.
# A run fails if the game has logged an error by its end.
set -euo pipefail
driver=$(realpath "$1")
script=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

for ((run = 0; run <= $(grep -cx '# restart' "$script" || true); run++)); do
  # The other runs' lines are left blank, so that a failure names the right line.
  awk -v wanted=$run '
    $0 == "# restart" { at++ }
    at == wanted && /^# repeat [0-9]+: / {
      times = $3 + 0
      sub(/^[^:]*: /, "")
      gsub(/; /, "\n")
      while (times-- > 0) print
      next
    }
    { print (at == wanted ? $0 : "") }
    END { print "expect errors 0" }' "$script" >run.play
  if ! "$driver" --data-dir save --seed "${3:-1}" run.play 2>log; then
    grep '^error: ' log | sort | uniq -c | head -20 || true
    tail -40 log
    exit 1
  fi
done
