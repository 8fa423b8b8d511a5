#!/bin/sh
# A message (PrintMessage) in a real window is a modal box: the program waits while it is up and
# goes on when the person presses its OK button. On a fresh Xvfb display the probe shows its
# message; after a second it must still wait, the screen must show the box's title bar (the
# dark blue of a sheet's title) in its middle, and Return must close it. Then a question whose
# default is "Nein" (its "Ja" would replace work): Return, with the pointer off its buttons,
# answers "Nein". Exit 77 (skipped) where Xvfb, xdotool or ImageMagick is missing.
#
#   tests/gui/window/message_box.sh MESSAGEPROBE OUTDIR
set -eu
[ $# -eq 2 ] || { echo "Aufruf: $0 MELDUNGSPROBE AUSGABEORDNER" >&2; exit 2; }
for tool in Xvfb xdotool import convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "message_box: $tool fehlt (xvfb, xdotool, imagemagick) - Test übersprungen"
        exit 77
    fi
done
mkdir -p "$2"
here=$(cd "$(dirname "$0")" && pwd)
sh "$here/../../../tools/guishot/on_xvfb.sh" -screen 1024x768x24 sh -s "$1" "$2" <<'INNER'
program=$1
out=$2/message.txt
rm -f "$out"
ZEB_GUI=window ZEB_SCREEN=640x480 "$program" > "$out" 2>/dev/null &
pid=$!
window=$(sh "$FIND_WINDOW" '^Meldungsprobe' 20)
[ -n "$window" ] || { echo "message_box: kein Fenster" >&2; kill "$pid"; exit 1; }
# Waits up to ten seconds for the probe to write the word.
wait_for() {
    for attempt in $(seq 1 100); do
        grep -q "$1" "$out" 2>/dev/null && return
        sleep 0.1
    done
}
# Return with the pointer off the box's buttons.
press_return() {
    xdotool mousemove --window "$window" 10 10
    xdotool key Return
}
wait_for bereit
sleep 1
if grep -q zu "$out"; then
    echo "message_box: das Programm wartete nicht auf die Meldung" >&2
    kill "$pid" 2>/dev/null
    exit 1
fi
import -window "$window" "$2/box.png"
# Count the title bar's dark blue pixels (R, G below 60, B above 80) in the window.
blue=$(convert "$2/box.png" -fx '(r<0.24 && g<0.24 && b>0.31) ? 1 : 0' -format '%[fx:mean*w*h]' info: | cut -d. -f1)
if [ "${blue:-0}" -lt 500 ]; then
    echo "message_box: keine Meldungsbox zu sehen ($blue Pixel der Titelleiste)" >&2
    kill "$pid" 2>/dev/null
    exit 1
fi
press_return
wait_for zu
grep -q zu "$out" || { kill "$pid" 2>/dev/null; echo "message_box: Return schloss die Meldung nicht" >&2; exit 1; }
wait_for frage
sleep 1
import -window "$window" "$2/question.png"
press_return
wait_for antwort
kill "$pid" 2>/dev/null || true
grep -q "antwort Nein" "$out" || { echo "message_box: Return beantwortete die Frage nicht mit ihrer Vorgabe Nein ($(grep antwort "$out"))" >&2; exit 1; }
echo "message_box: Box gezeigt ($blue Pixel der Titelleiste) und mit Return geschlossen; Return in der Frage: Nein"
INNER
