#!/bin/sh
# The program in a real window on a copy of the first sample position, worked as a person works
# it (a fresh Xvfb, real pointer and keys):
#  - the third catalogue row chosen, then the efficient-connection search: while its message box
#    is up, the page behind it shows the row the search chose (the first), not the old one;
#  - the window manager's close: the program asks "Aktuelle Bearbeitung abbrechen?" in a box on
#    the screen and waits; Return answers "Ja" and the program ends with 0.
# Exit 77 (skipped) where Xvfb, xdotool or ImageMagick is missing.
#
#   tests/gui/window/window_session.sh WMCLOSE PROGRAM OUTDIR
set -eu
[ $# -eq 3 ] || { echo "Aufruf: $0 WMCLOSE PROGRAMM AUSGABEORDNER" >&2; exit 2; }
for tool in Xvfb xdotool import convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "window_session: $tool fehlt (xvfb, xdotool, imagemagick) - Test übersprungen"
        exit 77
    fi
done
mkdir -p "$3"
here=$(cd "$(dirname "$0")" && pwd)
sh "$here/../../../tools/guishot/on_xvfb.sh" sh -s "$1" "$2" "$3" "$here/../../../tools/guishot/sample_position.sh" <<'INNER'
wmclose=$1
program=$2
out=$3
starter=$4
fail() {
    echo "window_session: $1" >&2
    kill -TERM "$pid" 2>/dev/null || true
    exit 1
}
# The colour of a pixel of the window's picture as "r,g,b".
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
# Dark blue pixels (R, G below 60, B above 80) in the middle of the screen: a box's title bar.
title_bar() { convert "$1" -crop 500x200+390+412 -fx '(r<0.24 && g<0.24 && b>0.31) ? 1 : 0' -format '%[fx:int(mean*w*h)]' info:; }
ZEB_GUI=window ZEB_SCREEN=1280x1024 sh "$starter" "$program" 2> "$out/stderr.txt" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Position' | head -n 1)
[ -n "$window" ] || fail "kein Fenster"
sleep 2
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 1; }
# The radios of the catalogue rows stand at x 19, the rows at y 267, 289 and 311.
click 19 311
click 424 92
import -window "$window" "$out/search.png"
[ "$(title_bar "$out/search.png")" -ge 500 ] || fail "keine Meldung der Suche zu sehen"
[ "$(pixel "$out/search.png" 19 267)" = "0,0,0" ] || fail "hinter der Meldung ist die gefundene Zeile nicht gewählt"
[ "$(pixel "$out/search.png" 19 311)" != "0,0,0" ] || fail "hinter der Meldung ist noch die alte Zeile gewählt"
xdotool key Return
sleep 1
"$wmclose" "$window"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "das Programm endete ohne zu fragen"
import -window "$window" "$out/question.png"
blue=$(title_bar "$out/question.png")
[ "$blue" -ge 500 ] || fail "keine Frage auf dem Bildschirm ($blue Pixel der Titelleiste)"
xdotool key Return
for attempt in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Return (Ja) beendete das Programm nicht"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "window_session: Programm endete mit $status" >&2; exit 1; }
grep -q "Aktuelle Bearbeitung abbrechen?" "$out/stderr.txt" || { echo "window_session: keine Frage gestellt" >&2; exit 1; }
echo "window_session: Suche und Schließen im Fenster wie verlangt"
INNER
