#!/usr/bin/env bash
# One make at a time in a build folder: runs the command while holding the lock BUILD/make.lock
# (flock). A second make in the same folder waits until the first has ended, and says so, instead
# of truncating the first one's log and compiling the same objects beside it. The lock belongs to
# this script alone (the command runs without its descriptor), so that a process the command
# leaves behind cannot hold it; it is given back when the command ends, however it ends.
#
#   scripts/build-lock.sh BUILD COMMAND [ARGUMENT...]
#
# While it waits it says at least once a minute that it still waits (PROGRESS_SECONDS sets the
# longest time without a line, 60), as long as the other build takes. Ends with the command's code.
set -uo pipefail
[ $# -ge 2 ] || { echo "Aufruf: $0 BAUORDNER BEFEHL [ARGUMENT...]" >&2; exit 2; }
build=$1
shift
lock="$build/make.lock"
mkdir -p "$build" || exit 1
exec 9>>"$lock" || { echo "make: die Sperre $lock kann nicht angelegt werden" >&2; exit 1; }
if ! flock -n 9; then
    echo "make: ein anderer Bau läuft in $build; dieser wartet, bis er endet (Sperre: $lock) …"
    interval=${PROGRESS_SECONDS:-60}
    until flock -w "$interval" 9; do
        # flock ends with 1 when the time ran out; anything else is a lock it cannot take.
        [ $? -eq 1 ] || { echo "make: die Sperre $lock kann nicht genommen werden" >&2; exit 1; }
        printf 'make: wartet noch auf den anderen Bau in %s (%d:%02d min)\n' "$build" $((SECONDS / 60)) $((SECONDS % 60))
    done
    printf 'make: der andere Bau ist zu Ende (nach %d:%02d min gewartet), dieser beginnt\n' \
        $((SECONDS / 60)) $((SECONDS % 60))
fi
"$@" 9>&-
