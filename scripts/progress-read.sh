# The timed read that the progress scripts share (build-progress.sh, run-tests.sh; sourced by
# both). Their terminal shows a line at least every `interval` seconds, counted from the last line
# shown (`last`, a value of SECONDS), not from the last line read: lines that show nothing (a
# build step within the same ten per cent, CTest's "Start" lines) never start the wait anew.

# Reads the next line of standard input into `line` within the time left. Ends with 0 when a
# line was read, 1 at the end of the input, 2 when the time is up. A line cut by the timeout is
# kept in `pending`, and the next read completes it. The caller keeps line, pending, last and
# interval.
read_line_in_time() {
    local left status
    while :; do
        left=$((last + interval - SECONDS))
        [ $left -gt 0 ] || return 2
        IFS= read -r -t "$left" line
        status=$?
        [ $status -gt 128 ] || break
        pending+=$line
    done
    line=$pending$line
    pending=
    [ $status -eq 0 ] || [ -n "$line" ] || return 1
}
