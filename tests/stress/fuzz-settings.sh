#!/usr/bin/env bash
# Builds the settings reader's fuzz target with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs it for RUNS inputs (default 1,000,000):
#
#   tests/stress/fuzz-settings.sh [RUNS] [more libFuzzer options...]
#
# It starts from the stored inputs in tests/stress/corpus; the inputs it finds worth keeping go to
# build-fuzz/corpus, and an input that breaks a property or crashes is saved as build-fuzz/crash-*.
# Installs clang-14 and libclang-rt-14-dev (libFuzzer's runtime) when they are missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps clang-14 libclang-rt-14-dev

runs=${1:-1000000}
shift || true
build=build-fuzz
compiler=$(command -v clang++-14 || command -v clang++ || true)
if [ -z "$compiler" ]; then
  echo "fuzz-settings.sh: clang++ is missing (Debian packages clang-14 and libclang-rt-14-dev)" >&2
  exit 1
fi

# The whole program library gets the sanitizers and the fuzzer's coverage; only the target links
# libFuzzer itself (see tests/stress/CMakeLists.txt).
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fsanitize=fuzzer-no-link -fno-omit-frame-pointer"
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTWINFLIP_TESTS=ON -DTWINFLIP_FUZZ=ON -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" --target fuzz_settings --parallel "$(nproc)"

# The settings file is written and synced hundreds of times a second: keep it in memory.
work=$(mktemp -d /dev/shm/fuzz-settings.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/corpus"

# Jobs of 10,000 inputs each, one process per core at a time; they share what they learn through
# build-fuzz/corpus and log to build-fuzz/fuzz-N.log. A job that fails stops there and the others
# go on, so one fault does not end the whole run. Allocation stacks, the malloc fill and a large
# quarantine cost more than half the speed here: a saved crash-* input can be run again alone with
# the defaults (build-fuzz/tests/stress/fuzz_settings FILE) for the full report.
per_job=10000
jobs=$(( (runs + per_job - 1) / per_job ))
workers=$(nproc)
rm -f "$build"/fuzz-*.log
export TMPDIR="$work"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:malloc_context_size=0:max_malloc_fill_size=0:quarantine_size_mb=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/stress/fuzz-settings.supp"
root=$PWD
cd "$build"
start=$(date +%s)
status=0
./tests/stress/fuzz_settings -jobs="$jobs" -workers="$workers" -runs="$per_job" \
  -max_len=8192 -len_control=0 -timeout=10 -dict="$root/tests/stress/settings.dict" -artifact_prefix="$root/$build/" \
  -print_final_stats=1 "$@" corpus "$root/tests/stress/corpus" || status=$?
end=$(date +%s)

executed=0
for log in fuzz-*.log; do
  n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  executed=$(( executed + ${n:-0} ))
  grep -h -E "PROPERTY FAILED|ERROR:|SUMMARY:|Test unit written" "$log" || true
done
seconds=$(( end - start > 0 ? end - start : 1 ))
echo "fuzz-settings: $executed inputs in $jobs jobs, $seconds s on $workers processes ($(( executed / seconds )) per second)"
exit "$status"
