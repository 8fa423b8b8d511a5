#!/usr/bin/env bash
# Builds the given targets for `make run` and `make window`: the build's lines go to the log
# BUILD/build-run.log, and the terminal shows that the build is working: once the build compiles
# or links something, its percentage whenever it has grown by 10 since the last line shown, and a
# line at least once a minute (counted from the last line shown), also while one long step (a link)
# prints nothing or while steps come that show nothing. A build that finds everything current says
# so instead, without percentages. A failed build shows its error lines (with a parallel build they
# need not be the last ones), or the log's end when it has none, and ends with 1.
#
#   scripts/build-progress.sh BUILD JOBS TARGET...
#
# PROGRESS_SECONDS sets the longest time without a line (60; the tests take 1).
set -uo pipefail
[ $# -ge 3 ] || { echo "Aufruf: $0 BAUORDNER JOBS ZIEL..." >&2; exit 2; }
build=$1
jobs=$2
shift 2
interval=${PROGRESS_SECONDS:-60}
mkdir -p "$build" || exit 1
log="$build/build-run.log"
: > "$log" || { echo "make: das Protokoll $log kann nicht geschrieben werden" >&2; exit 1; }

. "$(dirname "${BASH_SOURCE[0]}")/progress-read.sh"

# Minutes and seconds since the start of this script.
elapsed() { printf '%d:%02d min' $((SECONDS / 60)) $((SECONDS % 60)); }

# Reads the build's lines and shows its progress. Make prints "[ 42%] ...", Ninja "[12/345] ...".
# Only a step that compiles or links is work: a current build walks its targets from 0 to 100 %
# ("Built target ...") without doing any. The last line says whether the build did work.
progress() {
    local line pending= percent=0 shown=-10 last=$SECONDS worked=0
    while :; do
        if read_line_in_time; then
            if [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
                percent=$((10#${BASH_REMATCH[1]}))
            elif [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] && [ "${BASH_REMATCH[2]}" -gt 0 ]; then
                percent=$((100 * BASH_REMATCH[1] / BASH_REMATCH[2]))
            fi
            # A step of the build itself, "[ 42%] Building ..." or "[12/345] Linking ...": CMake's
            # own "-- Generating done" of the configuration is none.
            [[ $line =~ ^\[[^]]*\]\ (Building|Linking|Generating) ]] && worked=1
            [ $worked -eq 1 ] || continue
            [ $percent -ge $((shown + 10)) ] || [ $((SECONDS - last)) -ge "$interval" ] || continue
        elif [ $? -eq 1 ]; then    # the end of the build's output
            echo $worked > "$worked_file"
            return 0
        elif [ $worked -eq 0 ]; then
            # Configuring or walking current targets is no work: a current build shows no
            # percentage, however long its check takes.
            last=$SECONDS
            continue
        fi
        printf 'make: Bau bei %3d %% (%s)\n' "$percent" "$(elapsed)"
        shown=$percent
        last=$SECONDS
    done
}

what="$*"
[ "$what" != all ] || what="alles (Programm, Werkzeuge und Tests)"
if [ -f "$build/CMakeCache.txt" ]; then
    echo "make: prüfe, ob $what in $build aktuell ist, und baue, was fehlt (Protokoll: $log)"
else
    echo "make: baue $what in $build (der erste Bau dauert einige Minuten, jeder weitere Sekunden; Protokoll: $log)"
fi
worked_file="$build/build-run.worked"
# Under a terminal make exports MAKE_TERMOUT, and CMake then colours its step lines although they
# go into this pipe ("[ 42%] ESC[32mBuilding ..."): the colour codes are taken out before the log
# and the progress read the lines (sed -u passes each line on at once).
{ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build "$build" -j "$jobs" --target "$@"; } 2>&1 |
    sed -u 's/\x1b\[[0-9;]*m//g' | tee -a "$log" | progress
if [ "${PIPESTATUS[0]}" -ne 0 ]; then
    grep -E -A4 -m 20 '(error|Error)[: ]|undefined reference' "$log" || tail -n 40 "$log"
    echo "make: der Bau ist gescheitert ($(elapsed)); das ganze Protokoll steht in $log" >&2
    exit 1
fi
if [ "$(cat "$worked_file" 2>/dev/null)" = 1 ]; then
    echo "make: gebaut ($(elapsed))"
else
    echo "make: der Bau ist aktuell, nichts war zu übersetzen ($(elapsed))"
fi
rm -f "$worked_file"

