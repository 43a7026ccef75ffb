#!/usr/bin/env bash
# Fuzzes every reader of outside files for a given time: builds the libFuzzer programs with
# clang in build/fuzz, then runs all targets at the same time, each with JOBS worker
# processes, on a corpus of its own that grows from run to run (build/fuzz/corpus/NAME,
# seeded from the program's own samples). Inputs that crash, hang (2 s) or allocate more
# than 300 MB at once land in build/fuzz/findings/NAME/; copy each into
# tests/fuzz/findings/NAME/ once it is fixed, and ctest replays it from then on.
#
#   bash tools/kelvane.sh fuzz DURATION [JOBS] [NAME...]
#
# DURATION: seconds, or with the suffix m or h (30m). JOBS: worker processes per target
# (default 2). NAME: loadmatrix projectfile projectopen updatepackage catalog summary
# (default all).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
duration=${1:?usage: tools/fuzz.sh DURATION [JOBS] [NAME...]}
jobs=${2:-2}
shift $(( $# < 2 ? $# : 2 ))
names=("$@")
[ ${#names[@]} -eq 0 ] && names=(loadmatrix projectfile projectopen updatepackage catalog summary)

case "$duration" in
*h) seconds=$(( ${duration%h} * 3600 )) ;;
*m) seconds=$(( ${duration%m} * 60 )) ;;
*) seconds=$duration ;;
esac

build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVANE_FUZZ=ON >/dev/null
cmake --build "$build" -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target fuzz_targets

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export KELVANE_TEST_ROOT="$build/sandbox"
mkdir -p "$build/logs" "$KELVANE_TEST_ROOT"

pids=()
for name in "${names[@]}"; do
    corpus="$build/corpus/$name"
    findings="$build/findings/$name"
    mkdir -p "$corpus" "$findings"
    inputs=("$corpus" "$build/tests/fuzz/seeds/$name")
    [ -d "$root/tests/fuzz/findings/$name" ] && inputs+=("$root/tests/fuzz/findings/$name")
    bash "$root/tests/run_isolated.sh" "$build/tests/fuzz/fuzz_$name" \
        -fork="$jobs" -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 \
        -max_total_time="$seconds" -timeout=2 -malloc_limit_mb=300 -rss_limit_mb=2048 -max_len=65536 \
        -artifact_prefix="$findings/" -print_final_stats=1 \
        "${inputs[@]}" \
        >"$build/logs/$name.log" 2>&1 &
    pids+=($!)
    echo "fuzz_$name: $jobs workers for ${seconds}s, log build/fuzz/logs/$name.log"
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done

echo
printf '%-16s %14s %10s %10s %9s %s\n' target executions coverage features corpus findings
for name in "${names[@]}"; do
    log="$build/logs/$name.log"
    # Fork mode prints "#N: cov: C ft: F corp: K exec/s ..." lines; the last one counts.
    last=$(grep -E '^#[0-9]+: cov: ' "$log" | tail -n 1 || true)
    execs=$(sed -nE 's/^#([0-9]+):.*/\1/p' <<<"$last")
    cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")
    ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$last")
    corp=$(sed -nE 's/.* corp: ([0-9]+).*/\1/p' <<<"$last")
    found=$(find "$build/findings/$name" -type f | wc -l)
    printf '%-16s %14s %10s %10s %9s %s\n' "fuzz_$name" "${execs:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$found"
done
exit $status
