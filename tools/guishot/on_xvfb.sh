#!/bin/sh
# Runs a program on a display of its own: a fresh Xvfb that picks a free display number itself
# (-displayfd), so that several runs at the same time never meet on one display. The server keeps
# its state between clients (-noreset: a keyboard layout set first stays). The program finds its
# windows with find_window.sh, whose path it gets in FIND_WINDOW. Exit 77 (skipped) with a message
# where Xvfb is missing; else the program's exit code.
#
#   tools/guishot/on_xvfb.sh [-screen WxHxD] PROGRAM [ARGUMENT...]
screen=1280x1024x24
if [ "${1:-}" = "-screen" ]; then
    screen=$2
    shift 2
fi
[ $# -ge 1 ] || { echo "Aufruf: $0 [-screen BxHxT] PROGRAMM [ARGUMENT...]" >&2; exit 2; }
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "on_xvfb: Xvfb fehlt (xvfb) - übersprungen"
    exit 77
fi
dir=$(mktemp -d) || { echo "on_xvfb: kein temporärer Ordner" >&2; exit 1; }
Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 "$screen" > "$dir/display" 2> "$dir/log" < /dev/null &
server=$!
for attempt in $(seq 1 200); do
    [ -s "$dir/display" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
number=$(head -n 1 "$dir/display")
if [ -z "$number" ]; then
    echo "on_xvfb: Xvfb ist nicht gestartet" >&2
    cat "$dir/log" >&2
    kill "$server" 2>/dev/null
    rm -rf "$dir"
    exit 1
fi
status=0
FIND_WINDOW="$(cd "$(dirname "$0")" && pwd)/find_window.sh"
export FIND_WINDOW
DISPLAY=":$number" "$@" || status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$dir"
exit $status
