#!/usr/bin/env bash
# Runs every test of a build with CTest for `make test`. The whole output goes to the log
# BUILD/test.log; the terminal shows how far the run is (the tests done whenever a tenth more of
# them is done, and a line at least once a minute), every failed test with its output, and CTest's
# summary. Ends with CTest's code.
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

. "$(dirname "${BASH_SOURCE[0]}")/progress-read.sh"

elapsed() { printf '%d:%02d min' $((SECONDS / 60)) $((SECONDS % 60)); }

# CTest's lines: "  7/108 Test  #12: app ......   Passed  3.1 sec" for each test done; a failed one
# ("***Failed", "***Timeout", "***Exception", "Not Run") is followed by its output up to the next
# such line. The summary begins with "NN% tests passed". The longest time without a line is counted
# from the last line shown, not from the last line CTest wrote: its "Start" lines and the output of
# passed tests come often and show nothing here.
filter() {
    local line pending= done=0 total=0 shown=0 last=$SECONDS failing=0 status
    progress() {
        if [ "$total" -gt 0 ]; then
            printf 'make test: %d von %d Tests gelaufen (%s)\n' "$done" "$total" "$(elapsed)"
        else
            printf 'make test: noch kein Test zu Ende (%s)\n' "$(elapsed)"
        fi
        shown=$done
        last=$SECONDS
    }
    while :; do
        read_line_in_time
        status=$?
        if [ $status -eq 2 ]; then
            progress
            continue
        fi
        [ $status -eq 0 ] || return 0    # the end of CTest's output
        if [[ $line =~ ^\ *([0-9]+)/([0-9]+)\ Test\ +# ]]; then
            done=$((10#${BASH_REMATCH[1]}))
            total=$((10#${BASH_REMATCH[2]}))
            failing=0
            if [[ $line =~ \*\*\*|Not\ Run ]]; then
                failing=1
                printf '%s\n' "$line"
            fi
            [ $((done * 10 / total)) -le $((shown * 10 / total)) ] || progress
        elif [[ $line =~ ^[0-9]+%\ tests\ passed ]]; then
            # The count once, also where the last tenth was just shown; then the summary as it is.
            [ "$shown" -eq "$done" ] || progress
            printf '%s\n' "$line"
            cat
            return 0
        elif [ $failing -eq 1 ]; then
            printf '%s\n' "$line"
        fi
    done
}

echo "make test: die Tests laufen mit $jobs Jobs (Protokoll: $log)"
(cd "$build" && ctest --output-on-failure -j "$jobs") 2>&1 | tee -a "$log" | filter
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || echo "make test: Tests gescheitert; die ganze Ausgabe steht in $log" >&2
exit "$status"
