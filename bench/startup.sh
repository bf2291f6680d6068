#!/usr/bin/env bash
# Start-up to the first painted window and resident memory at that moment, for the game and for a
# minimal Qt program that opens an empty window, each started RUNS times in turn; prints medians.
#
#   bench/startup.sh [RUNS]      (needs a display, e.g. Xvfb; default 10 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
probe=build/bench/startup_probe
median() { sort -n | awk '{ a[NR] = $1 } END { m = int((NR + 1) / 2); print (NR % 2 ? a[m] : (a[m] + a[m + 1]) / 2) }'; }
declare -A ms mb
for kind in minimal twinflip; do ms[$kind]=""; mb[$kind]=""; done
for ((i = 0; i < runs; i++)); do
  for kind in minimal twinflip; do
    read -r t m < <("$probe" "$kind" "$(date +%s%N)" 2>/dev/null)
    ms[$kind]+="$t"$'\n'
    mb[$kind]+="$m"$'\n'
  done
done
for kind in minimal twinflip; do
  printf '%-9s first paint %7.1f ms   resident %6.1f MB   (median of %d)\n' "$kind" \
    "$(printf '%s' "${ms[$kind]}" | median)" "$(printf '%s' "${mb[$kind]}" | median)" "$runs"
done
