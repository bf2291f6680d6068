#!/usr/bin/env bash
# CPU used by the real game while two computers play with short delays: starts build/twinflip
# from a scratch directory with a settings file for two computer players, lets it play, and
# prints the processor time it used per second of wall time.
#
#   bench/cpu-during-play.sh [SECONDS] [MATCH NOMATCH BETWEEN-SELECTIONS BETWEEN-GAMES] [SKILL]
#
# TWINFLIP names another build of the game to measure (default build/twinflip). PERF_DATA, when
# set, records where the time goes with `perf record` into that file during the measure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
delays=("${2:-1}" "${3:-1}" "${4:-1}" "${5:-2}")
skill=${6:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "${TWINFLIP:-build/twinflip}" "$work/twinflip"
printf '%s\r\n' "[Twinflip]" " " "Player 1 = Computer" "Player 1 Person Name = Player One" \
  "Player 1 Computer Skill = $skill" " " "Player 2 = Computer" "Player 2 Person Name = Player Two" \
  "Player 2 Computer Skill = $skill" " " "Match Flip Time = ${delays[0]}" "No Match Flip Time = ${delays[1]}" \
  "Time Between Computer Selections = ${delays[2]}" "Time Between Computer Matches = ${delays[3]}" " " \
  "Card Back = Island" " " "Save Options on Exit = No" " " "Height = 6360" "Width  = 9315" \
  "Top    = 1005" "Left   = 105" > "$work/Twinflip.ini"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$work/twinflip" &
pid=$!
sleep 2 # start-up is not part of the measure
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
start=$(ticks)
if [ -n "${PERF_DATA:-}" ]; then
  perf record -q -g -o "$PERF_DATA" -p "$pid" -- sleep "$seconds" 2>/dev/null
else
  sleep "$seconds"
fi
used=$(( $(ticks) - start ))
kill -TERM "$pid"
wait "$pid" || true
hz=$(getconf CLK_TCK)
awk -v t="$used" -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "CPU %.2f s in %d s of play: %.3f %% of one core\n", t / hz, s, 100 * t / hz / s }'
