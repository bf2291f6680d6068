#!/usr/bin/env bash
# The game's delays as a player sees them on screen: starts the real program from a scratch
# directory with a settings file for two computer players and the default delays (2 s after a
# pair, 3 s after a non-pair, 3 s between the computer's two cards, 15 s between games), watches
# its window's pixels (bench/screen_watch) and prints, in milliseconds, the median, least and
# greatest time of each step:
#   first-to-second       the computer's first card up -> its second card up
#   second-to-removed     second card up -> the pair taken off the table
#   second-to-turned-back second card up -> the non-pair turned face down
#   removed-to-next-first pair taken -> the computer's next first card (the turn timer)
#   back-to-next-first    non-pair turned back -> the next computer's first card (the turn timer)
#   last-pair-to-deal     last pair taken -> the next deal shown
#
#   bench/delays-on-screen.sh [SECONDS] [SKILL]
#
# SECONDS of watching (default 420: with SKILL 10, the default, that holds a whole game and the
# next deal). TWINFLIP names the program to measure (default build/twinflip), SCREEN_WATCH the
# watcher (default build/bench/screen_watch). Needs an X display with a window manager (DISPLAY),
# e.g. Xvfb with openbox. STATES, when set, keeps the watcher's raw lines ("ms present face-up")
# in that file.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-420}
skill=${2:-10}
watcher=$(readlink -f "${SCREEN_WATCH:-build/bench/screen_watch}")
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cp "${TWINFLIP:-build/twinflip}" "$work/twinflip"
printf '%s\r\n' "[Twinflip]" " " "Player 1 = Computer" "Player 1 Person Name = Player One" \
  "Player 1 Computer Skill = $skill" " " "Player 2 = Computer" "Player 2 Person Name = Player Two" \
  "Player 2 Computer Skill = $skill" " " "Match Flip Time = 2" "No Match Flip Time = 3" \
  "Time Between Computer Selections = 3" "Time Between Computer Matches = 15" " " \
  "Card Back = Island" " " "Save Options on Exit = No" " " "Height = 6360" "Width  = 9315" \
  "Top    = 1005" "Left   = 105" > "$work/Twinflip.ini"
"$work/twinflip" </dev/null >/dev/null 2>&1 &
pid=$!
window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
"$watcher" "$window" "$seconds" > "$work/states"
[ -n "${STATES:-}" ] && cp "$work/states" "$STATES"
# Each change of what is on the table ends one step and may begin the next. A step ends at the
# first picture that shows its result: the two cards of a move may be painted back a frame apart.
awk '
  { t = $1; p = $2; u = $3 }
  NR > 1 {
    if (p < P && second) { print "second-to-removed", t - second; second = 0; end = t; kind = "removed"; if (p == 0) last = t }
    else if (u < U && U == 2 && p == P && second) { print "second-to-turned-back", t - second; second = 0; end = t; kind = "back" }
    else if (u == 2 && U == 1 && first) { print "first-to-second", t - first; second = t; first = 0 }
    else if (u == 1 && U == 0 && p == P) { first = t; if (end) print kind "-to-next-first", t - end; end = 0 }
    if (p == 52 && P < 52 && last) { print "last-pair-to-deal", t - last; last = 0; end = 0 }
  }
  { P = p; U = u }' "$work/states" > "$work/steps"
echo "load average at the end: $(cut -d " " -f 1-3 /proc/loadavg)"
printf '%-24s %8s %8s %8s %6s\n' step median min max count
for step in first-to-second second-to-removed second-to-turned-back removed-to-next-first \
  back-to-next-first last-pair-to-deal; do
  awk -v s="$step" '$1 == s { print $2 }' "$work/steps" | sort -n | awk -v s="$step" '
    { a[NR] = $1 }
    END {
      if (NR == 0) { printf "%-24s %8s %8s %8s %6d\n", s, "-", "-", "-", 0; exit }
      m = int((NR + 1) / 2); med = NR % 2 ? a[m] : (a[m] + a[m + 1]) / 2
      printf "%-24s %8d %8d %8d %6d\n", s, med, a[1], a[NR], NR
    }'
done
