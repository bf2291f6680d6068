#!/usr/bin/env bash
# Start-up to the first painted window and resident memory, for the game and for two floors: a
# bare Qt window that paints the same 52 cards with the card library ("cards"), and the same cards
# in a Qt main window with the game's menu bar and status bar texts ("framed"). Each is started
# RUNS times in turn at every size given; prints medians.
#
#   bench/startup.sh [RUNS] [first|faces|resizes] [WIDTHxHEIGHT ...]
#
# With no size, both open at the game's design size and at a remembered 1920 x 1080 window
# ("design" names the design size). The mode says when the figures are taken: at the end of the
# first paint, after every card was shown face up once, or after 500 random resizes ending at the
# start size. PROBES may name several builds of build/bench/startup_probe (e.g. before and after a
# change); they are started in turn too. Needs a display, e.g. Xvfb with a window manager.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
mode=${2:-first}
shift $(($# < 2 ? $# : 2))
sizes=("${@:-design}")
[ $# -eq 0 ] && sizes=(design 1920x1080)
read -r -a probes <<< "${PROBES:-build/bench/startup_probe}"
median() { sort -n | awk '{ a[NR] = $1 } END { m = int((NR + 1) / 2); print (NR % 2 ? a[m] : (a[m] + a[m + 1]) / 2) }'; }
declare -A ms mb
starts=()
for size in "${sizes[@]}"; do
  for probe in "${probes[@]}"; do
    for kind in cards framed twinflip; do
      starts+=("$probe|$size|$kind")
    done
  done
done
# Each round starts every program once, in a new random order, and lets the display settle
# before each start, so that no program is always the one that follows a given other.
for ((i = 0; i < runs; i++)); do
  while read -r key; do
    IFS='|' read -r probe size kind <<< "$key"
    geometry=()
    [ "$size" != design ] && geometry=("${size%x*}" "${size#*x}")
    sleep 0.5
    read -r t m < <("$probe" "$kind" "$(date +%s%N)" "${geometry[@]}" "$mode" 2>/dev/null </dev/null)
    ms[$key]+="$t"$'\n'
    mb[$key]+="$m"$'\n'
  done < <(printf '%s\n' "${starts[@]}" | shuf)
done
for size in "${sizes[@]}"; do
  for probe in "${probes[@]}"; do
    for kind in cards framed twinflip; do
      key="$probe|$size|$kind"
      printf '%-10s %-9s %-28s %8.1f ms %7.1f MB  (%s, median of %d)\n' "$size" "$kind" "$probe" \
        "$(printf '%s' "${ms[$key]}" | median)" "$(printf '%s' "${mb[$key]}" | median)" "$mode" "$runs"
    done
  done
done
