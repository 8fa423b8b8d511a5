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
for tool in xvfb-run Xvfb xdotool import compare; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "gui_shot: $tool fehlt (xvfb, xdotool, imagemagick) - Fenstertest übersprungen"
        exit 77
    fi
done
mkdir -p "$out"
rm -f "$out/script.png" "$out/window.png" "$out/diff.png"
export ZEB_SCREEN_WIDTH=640 ZEB_SCREEN_HEIGHT=480

# The steps as a script: the screenshot is taken when the program waits after the F1 key.
printf '%s\n' 'click 110 30' 'key F1' 'screenshot script' 'close' > "$out/steps.txt"
ZEB_GUI=script ZEB_GUI_SCRIPT="$out/steps.txt" ZEB_GUI_SHOTS="$out" "$@"

# The same steps in a window; the screenshot is retaken until it matches or 20 s have passed.
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" sh -s "$out" "$@" <<'INNER' || status=$?
out=$1
shift
ZEB_GUI=window "$@" &
program=$!
window=$(timeout 20 xdotool search --sync --name '^Position' | head -n 1)
[ -n "$window" ] || { echo "gui_shot: kein Fenster" >&2; kill "$program"; exit 1; }
xdotool mousemove --window "$window" 110 30 click 1
xdotool key F1
status=1
for attempt in $(seq 1 40); do
    import -window "$window" "$out/window.png" 2>/dev/null || true
    differing=$(compare -metric AE -fuzz 15.7% "$out/script.png" "$out/window.png" "$out/diff.png" 2>&1 >/dev/null || true)
    case "$differing" in
        ''|*[!0-9]*) ;;
        *) if [ "$differing" -le $((640 * 480 / 200)) ]; then status=0; break; fi ;;
    esac
    sleep 0.5
done
xdotool key Escape
wait "$program" || true
echo "gui_shot: $differing Pixel verschieden"
exit $status
INNER
echo "gui_shot: Bildschirmfotos in $out (script.png, window.png, diff.png)"
exit $status
