#!/bin/sh
# The window smoke test, also for a person: runs a program once on a headless script and once
# in a real window under Xvfb, with the same steps (click the second register tab, press F1),
# and compares the window's screenshot with the script's. Exit 0 when they match (a pixel counts
# as equal within 40 of 255 per channel; at most 0.5 % may differ), 1 when not, 77 (skipped)
# when Xvfb, xdotool or ImageMagick is missing.
#
#   tools/guishot/gui_shot.sh OUTDIR PROGRAM [ARGUMENT...]
#   e.g. tools/guishot/gui_shot.sh /tmp/shots build/tools/guishot/screensmoke
#
# OUTDIR then holds script.png, window.png and diff.png to look at.
set -eu
[ $# -ge 2 ] || { echo "Aufruf: $0 AUSGABEORDNER PROGRAMM [ARGUMENT...]" >&2; exit 2; }
out=$1
shift
for tool in Xvfb xdotool import compare; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "gui_shot: $tool fehlt (xvfb, xdotool, imagemagick) - Fenstertest übersprungen"
        exit 77
    fi
done
mkdir -p "$out"
rm -f "$out/start.png" "$out/script.png" "$out/window.png" "$out/diff.png"
export ZEB_SCREEN_WIDTH=640 ZEB_SCREEN_HEIGHT=480

# The steps as a script: the screenshots are taken when the program waits, first before any
# input (start.png), then after the F1 key has opened the register's help (script.png).
# Esc closes the help; the close is confirmed where the program asks before it ends.
printf '%s\n' 'screenshot start' 'click 110 30' 'key F1' 'screenshot script' 'key Esc' 'close' 'answer yes' > "$out/steps.txt"
ZEB_GUI=script ZEB_GUI_SCRIPT="$out/steps.txt" ZEB_GUI_SHOTS="$out" "$@"

# The same steps in a window; the screenshot is retaken until it matches or 20 s have passed.
status=0
sh "$(dirname "$0")/on_xvfb.sh" -screen 1280x1024x24 sh -s "$out" "$@" <<'INNER' || status=$?
out=$1
shift
ZEB_GUI=window "$@" &
program=$!
# same_as PNG: retakes the window's screenshot until it matches PNG or 20 s have passed.
same_as() {
    for attempt in $(seq 1 40); do
        import -window "$window" "$out/window.png" 2>/dev/null || true
        differing=$(compare -metric AE -fuzz 15.7% "$1" "$out/window.png" "$out/diff.png" 2>&1 >/dev/null || true)
        case "$differing" in
            ''|*[!0-9]*) ;;
            *) [ "$differing" -le $((640 * 480 / 200)) ] && return 0 ;;
        esac
        sleep 0.5
    done
    return 1
}
window=$(sh "$FIND_WINDOW" '^Position' 20)
[ -n "$window" ] || { echo "gui_shot: kein Fenster" >&2; kill "$program"; exit 1; }
status=1
# Input only once the program shows its first screen, so that no click reaches a window not yet ready.
if same_as "$out/start.png"; then
    xdotool mousemove --window "$window" 110 30 click 1
    xdotool key F1
    same_as "$out/script.png" && status=0
else
    echo "gui_shot: das Fenster zeigt den ersten Bildschirm nicht" >&2
fi
xdotool key Escape
# A program that Esc does not end is stopped.
sleep 1
kill "$program" 2>/dev/null || true
wait "$program" || true
echo "gui_shot: $differing Pixel verschieden"
exit $status
INNER
echo "gui_shot: Bildschirmfotos in $out (script.png, window.png, diff.png)"
exit $status
