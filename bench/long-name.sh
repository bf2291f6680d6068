#!/usr/bin/env bash
# What a long player name costs. For each name length: start-up to the first paint and resident
# memory (median of RUNS starts of build/bench/startup_probe with a remembered 640 x 480 window),
# then the real game played for SECONDS with player 1 a person of that name against the computer:
# a click on a random spot of the table every 0.25 s, as a hurried player would. Prints the
# processor time used in that play, the resident memory at its end and the peak.
#
#   bench/long-name.sh [RUNS] [SECONDS] [LENGTH ...]      (default: 10 10 10 1000000)
#
# PROBE and TWINFLIP name other builds (default build/bench/startup_probe and build/twinflip).
# Needs a display with a window manager, and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
seconds=${2:-10}
shift $(($# < 2 ? $# : 2))
lengths=("${@:-10}")
[ $# -eq 0 ] && lengths=(10 1000000)
probe=${PROBE:-build/bench/startup_probe}
game=${TWINFLIP:-build/twinflip}
command -v xdotool >/dev/null || { echo "bench/long-name.sh needs xdotool" >&2; exit 1; }
median() { sort -n | awk '{ a[NR] = $1 } END { m = int((NR + 1) / 2); print (NR % 2 ? a[m] : (a[m] + a[m + 1]) / 2) }'; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start_up() {
  local length=$1 ms="" mb="" t m
  for ((i = 0; i < runs; i++)); do
    sleep 0.5
    read -r t m < <("$probe" twinflip "$(date +%s%N)" 640 480 first "name=$length" 2>/dev/null </dev/null)
    ms+="$t"$'\n'
    mb+="$m"$'\n'
  done
  printf '%s %s\n' "$(printf '%s' "$ms" | median)" "$(printf '%s' "$mb" | median)"
}

settings() {
  local name
  name=$(head -c "$1" /dev/zero | tr '\0' 'W')
  printf '%s\r\n' "[Twinflip]" " " "Player 1 = Person" "Player 1 Person Name = $name" \
    "Player 1 Computer Skill = 5" " " "Player 2 = Computer" "Player 2 Person Name = Player Two" \
    "Player 2 Computer Skill = 5" " " "Match Flip Time = 1" "No Match Flip Time = 1" \
    "Time Between Computer Selections = 1" "Time Between Computer Matches = 2" " " "Card Back = Island" \
    " " "Save Options on Exit = No" " " "Height = 7200" "Width  = 9600" "Top    = 1500" "Left   = 1500"
}

# Clicks for SECONDS; prints the processor time it took, and the resident and peak memory after.
play() {
  rm -f "$work"/*
  cp "$game" "$work/twinflip"
  settings "$1" > "$work/Twinflip.ini"
  "$work/twinflip" 2>/dev/null &
  local pid=$! window=""
  # A window may close between being found and being asked about; look again until one answers.
  until [ -n "$window" ]; do
    sleep 0.2
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1) || true
  done
  sleep 1
  local ticks start
  ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
  start=$(ticks)
  local end=$((SECONDS + seconds))
  while ((SECONDS < end)); do
    xdotool mousemove --window "$window" $((20 + RANDOM % 580)) $((40 + RANDOM % 360)) click 1
    sleep 0.25
  done
  local used=$(($(ticks) - start))
  local rss peak
  rss=$(awk '/^VmRSS/ { print $2 / 1024 }' "/proc/$pid/status")
  peak=$(awk '/^VmHWM/ { print $2 / 1024 }' "/proc/$pid/status")
  kill -TERM "$pid"
  wait "$pid" || true
  awk -v t="$used" -v hz="$(getconf CLK_TCK)" -v r="$rss" -v p="$peak" \
    'BEGIN { printf "%.2f s %.1f MB %.1f MB\n", t / hz, r, p }'
}

for length in "${lengths[@]}"; do
  read -r ms mb < <(start_up "$length")
  read -r cpu _ rss _ peak _ < <(play "$length")
  printf 'name of %8d: first paint %8.1f ms, %6.1f MB (median of %d) | %d s of play: CPU %s s, %s MB, peak %s MB\n' \
    "$length" "$ms" "$mb" "$runs" "$seconds" "$cpu" "$rss" "$peak"
done
