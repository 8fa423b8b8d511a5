#!/usr/bin/env bash
# Runs every test of a build with CTest for `make test`. The whole output goes to the log
# BUILD/test.log; the terminal shows how far the run is (the tests done whenever a tenth more of
# them is done, and a line at least once a minute while a long test runs), every failed test with
# its output, and CTest's summary. Ends with CTest's code.
#
#   scripts/run-tests.sh BUILD JOBS
#
# PROGRESS_SECONDS sets the longest time without a line (60).
set -uo pipefail
[ $# -eq 2 ] || { echo "Aufruf: $0 BAUORDNER JOBS" >&2; exit 2; }
build=$1
jobs=$2
interval=${PROGRESS_SECONDS:-60}
log="$build/test.log"
: > "$log" || { echo "make: das Protokoll $log kann nicht geschrieben werden" >&2; exit 1; }

elapsed() { printf '%d:%02d min' $((SECONDS / 60)) $((SECONDS % 60)); }

# CTest's lines: "  7/108 Test  #12: app ......   Passed  3.1 sec" for each test done; a failed one
# ("***Failed", "***Timeout", "***Exception", "Not Run") is followed by its output up to the next
# such line. The summary begins with "NN% tests passed".
filter() {
    local line done=0 total=0 shown=0 last=$SECONDS failing=0 summary=0 status
    while :; do
        if IFS= read -r -t "$interval" line; then
            if [ $summary -eq 1 ]; then
                printf '%s\n' "$line"
                continue
            fi
            if [[ $line =~ ^\ *([0-9]+)/([0-9]+)\ Test\ +# ]]; then
                done=$((10#${BASH_REMATCH[1]}))
                total=$((10#${BASH_REMATCH[2]}))
                failing=0
                if [[ $line =~ \*\*\*|Not\ Run ]]; then
                    failing=1
                    printf '%s\n' "$line"
                fi
            elif [[ $line =~ ^[0-9]+%\ tests\ passed ]]; then
                summary=1
                # The count once, also where the last tenth was just shown.
                [ "$shown" -eq "$done" ] || printf 'make test: %d von %d Tests gelaufen (%s)\n' "$done" "$total" "$(elapsed)"
                printf '%s\n' "$line"
                continue
            elif [ $failing -eq 1 ]; then
                printf '%s\n' "$line"
                continue
            else
                continue
            fi
            [ $total -gt 0 ] || continue
            [ $((done * 10 / total)) -gt $((shown * 10 / total)) ] || [ $((SECONDS - last)) -ge "$interval" ] || continue
        else
            status=$?
            [ $status -gt 128 ] || return 0    # the end of CTest's output
        fi
        printf 'make test: %d von %d Tests gelaufen (%s)\n' "$done" "$total" "$(elapsed)"
        shown=$done
        last=$SECONDS
    done
}

echo "make test: die Tests laufen mit $jobs Jobs (Protokoll: $log)"
(cd "$build" && ctest --output-on-failure -j "$jobs") 2>&1 | tee -a "$log" | filter
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || echo "make test: Tests gescheitert; die ganze Ausgabe steht in $log" >&2
exit "$status"
