#!/usr/bin/env bash
# The engine in a real window: a click arrives, a sound leaves, and a signal ends it in good order.
source "$(dirname "$0")/common.sh"

"$1" >"$scratch/out" &
program=$!
window=$(window_named Showcase)
something_sounded && fail "there is sound before the click"

# In a wider window the middle of the letterboxed screen is still the button.
xdotool windowsize --sync "$window" 800 600
button_answers() { click "$window" 400 300 && grep -q clicked "$scratch/out"; }
eventually button_answers
eventually something_sounded

kill -TERM $program
wait $program || fail "exit status $?"
