#!/bin/sh
# The id of the first visible window whose name matches PATTERN, waited for up to SECONDS; nothing
# when none shows (exit 0 either way, as the callers test what it printed). xdotool's search walks
# the window tree and ends with an X error (BadWindow) when a window goes away while it looks at
# it, as when a program opens and closes windows while it starts; the search is then asked again
# instead of giving up at once.
#
#   tools/guishot/find_window.sh PATTERN SECONDS
[ $# -eq 2 ] || { echo "Aufruf: $0 MUSTER SEKUNDEN" >&2; exit 2; }
end=$(($(date +%s) + $2))
while :; do
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    if [ -n "$window" ]; then
        echo "$window"
        exit 0
    fi
    [ "$(date +%s)" -lt "$end" ] || exit 0
    sleep 0.2
done
