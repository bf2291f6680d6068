#!/usr/bin/env bash
# Plays one whole game against the computer through the Orca screen reader, by keyboard alone, and
# writes what Orca spoke, step by step with the keys pressed in between, to a transcript file.
#
#   tools/orca-transcript/run.sh [transcript-file] [build-folder] [help]
#
# Needs the program built in build/ (or the folder named) and the Debian packages orca,
# speech-dispatcher, xvfb, openbox, xdotool, x11-utils, dbus-daemon, at-spi2-core and python3;
# none of them is needed by the tests. The transcript goes to orca-transcript.txt in the current
# folder unless another file is named. Uses display :72 (TWINFLIP_ORCA_DISPLAY overrides it). A game
# takes five to fifteen minutes, depending on how busy the machine is.
#
# drive.py is the player: it listens to the captured speech alone, as a blind player would, and
# presses keys with xdotool (see its own description). After the game it presses F5 once, walks
# through the options dialog (a few Tabs, the back chooser, a delay spinner, Escape) and opens and
# closes the help window, so the transcript shows what they say. Given "help", it plays no game and
# only reads the help window (a minute or so): a few lines down, the first link followed, Escape.
#
# Everything is fresh for each run, in a temporary folder: HOME (so Orca starts with default
# preferences), the runtime folder (so speech-dispatcher is our own), and a copy of the program
# with its help page (the settings file lives beside the program, so the game starts from a new
# one). Before the game starts, a settings file is written there with short pauses only, so a
# whole game takes a few minutes; both players are still persons then, and the driver makes Player
# Two the computer through the options dialog, by keyboard.
#
# Speech is captured by speech-dispatcher's generic module, whose "synthesis" appends each
# message to a file; sound goes to libao's null driver. Orca's own log and its standard error (where
# the accessibility library's warnings go) are kept beside the transcript as <transcript>.orca.log,
# <transcript>.orca.out and <transcript>.orca.err; for example
#   grep -c "Got invalid signature" <transcript>.orca.err
# counts the malformed signals the accessibility library refused. Only the processes started here
# are stopped, by their ids, and the temporary folder is removed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
transcript=$(realpath -m "${1:-orca-transcript.txt}")
build=$(realpath "${2:-$here/../../build}")
display=${TWINFLIP_ORCA_DISPLAY:-:72}

mkdir -p "$(dirname "$transcript")"
work=$(mktemp -d /tmp/twinflip-orca.XXXXXX)
source "$here/processes.sh"
trap 'stopStarted; rm -rf "$work"' EXIT
trap 'exit 143' INT TERM

mkdir -p "$work/home/.config/speech-dispatcher/modules" "$work/runtime" "$work/game" "$work/orca-prefs"
chmod 700 "$work/runtime"
cp "$build/twinflip" "$build/Twinflip.html" "$work/game/"

# Short pauses (seconds): a pair shown, a non-pair shown, between the computer's two cards, and
# between two games of two computers (unused here).
printf '%s\r\n' "[Twinflip]" " " "Player 1 = Person" "Player 1 Person Name = Player One" \
    "Player 1 Computer Skill = 5" " " "Player 2 = Person" "Player 2 Person Name = Player Two" \
    "Player 2 Computer Skill = 5" " " "Match Flip Time = 1" "No Match Flip Time = 1.5" \
    "Time Between Computer Selections = 1" "Time Between Computer Matches = 1" " " \
    "Card Back = Island" " " "Save Options on Exit = No" " " "Height = 7200" "Width  = 9600" \
    "Top    = 0" "Left   = 0" > "$work/game/Twinflip.ini"

said="$work/said.txt"
: > "$said"
sed "s|@SAID@|$said|" "$here/capture.conf" > "$work/home/.config/speech-dispatcher/modules/capture.conf"
cp "$here/speechd.conf" "$work/home/.config/speech-dispatcher/speechd.conf"
echo "default_driver=null" > "$work/home/.libao"

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo -display "$display" > /dev/null 2>&1 && break; sleep 0.2; done
DISPLAY=$display openbox > "$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CONFIG_HOME="$work/home/.config" DISPLAY="$display" LANG=C.UTF-8 \
    dbus-run-session -- "$here/session.sh" "$work" "$transcript" ${3:+"$3"} &
pids+=($!)
wait "${pids[-1]}"
status=$?
unset 'pids[-1]'
exit $status
