# Sourced by run.sh and session.sh: the ids of the processes the script starts, and their stop,
# last started first, when the script ends. A process that does not end within ten seconds of
# SIGTERM (Orca now and then) is killed.
pids=()
stopStarted() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || continue
        for _ in $(seq 50); do kill -0 "${pids[i]}" 2>/dev/null || break; sleep 0.2; done
        kill -KILL "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
}
