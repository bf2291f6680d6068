#!/usr/bin/env bash
# Runs inside the D-Bus session of run.sh: the accessibility bus, speech-dispatcher, Orca and the
# game, then the driver. Stops what it started, by process id.
#   session.sh <work-folder> <transcript-file> [help]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$1 transcript=$2
said="$work/said.txt"
source "$here/processes.sh"
trap stopStarted EXIT
trap 'exit 143' INT TERM

waitFor() { # <what> <seconds> <command...>
    local what=$1 seconds=$2
    shift 2
    for _ in $(seq $((seconds * 5))); do "$@" && return 0; sleep 0.2; done
    echo "orca-transcript: no $what after $seconds s" >&2
    return 1
}

/usr/libexec/at-spi-bus-launcher --launch-immediately > "$work/at-spi.log" 2>&1 &
pids+=($!)
waitFor "accessibility bus" 10 busctl --user status org.a11y.Bus > /dev/null 2>&1 || true
sleep 1

speech-dispatcher --run-single --timeout 0 --config-dir "$HOME/.config/speech-dispatcher" \
    --log-dir "$work" > "$work/speechd.out" 2>&1 &
pids+=($!)
waitFor "speech-dispatcher socket" 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" || exit 1

orca --replace --user-prefs "$work/orca-prefs" --debug-file "$transcript.orca.log" \
    > "$transcript.orca.out" 2> "$transcript.orca.err" &
pids+=($!)
waitFor "\"Screen reader on\"" 30 grep -q "Screen reader on" "$said" || exit 1

(cd "$work/game" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec ./twinflip) > "$work/game.out" 2>&1 &
pids+=($!)

{
    echo "# What Orca spoke while one game was played by keyboard ($(date -u '+%Y-%m-%d %H:%M UTC'))."
    echo "# Orca $(orca --version), speech-dispatcher $(speech-dispatcher --version | head -1 | awk '{print $2}'),"\
        "Qt $(dpkg-query -W -f '${Version}' libqt6core6 2>/dev/null || echo '?')."
    echo "# '>>> key K': a key pressed; '### ...': what the driver made of it; other lines: spoken."
} > "$transcript"
python3 "$here/drive.py" "$said" "$transcript" ${3:+"$3"}
