#!/bin/sh
# The keyboard on a German layout in a real window: on a fresh Xvfb display set to "de"
# (setxkbmap), keys are pressed by their key codes (the keys' places, not their characters), so
# that only the layout makes the characters: AltGr (the right Alt key) with Q, E, 7, 8, 9, 0 and ß,
# the umlaut keys, Shift+Ä, and Z and Y, which change places against an English layout. The
# program must receive the sheet font's bytes. Exit 77 (skipped) where Xvfb, setxkbmap or
# xdotool is missing.
#
#   tests/gui/window/german_keys.sh KEYECHO OUTDIR
set -eu
[ $# -eq 2 ] || { echo "Aufruf: $0 KEYECHO AUSGABEORDNER" >&2; exit 2; }
for tool in Xvfb setxkbmap xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "german_keys: $tool fehlt (xvfb, x11-xkb-utils, xdotool) - Tastaturtest übersprungen"
        exit 77
    fi
done
mkdir -p "$2"
here=$(cd "$(dirname "$0")" && pwd)
# A display of its own, which keeps the layout between setxkbmap and the program (-noreset).
sh "$here/../../../tools/guishot/on_xvfb.sh" -screen 1024x768x24 sh -s "$1" "$2" <<'INNER'
program=$1
out=$2/keys.txt
rm -f "$out"
setxkbmap de || { echo "german_keys: setxkbmap de fehlgeschlagen - Tastaturtest übersprungen"; exit 77; }
ZEB_GUI=window ZEB_SCREEN=640x480 "$program" > "$out" &
pid=$!
window=$(sh "$FIND_WINDOW" '^Tastaturprobe' 20)
[ -n "$window" ] || { echo "german_keys: kein Fenster" >&2; kill "$pid"; exit 1; }
for attempt in $(seq 1 100); do
    grep -q bereit "$out" 2>/dev/null && break
    sleep 0.1
done
xdotool mousemove --window "$window" 100 100
# X key codes of a PC keyboard: 108 right Alt (AltGr on "de"), 50 left Shift, 24 Q, 26 E,
# 16 7, 17 8, 18 9, 19 0, 20 the key right of 0 (ß), 48 Ä, 47 Ö, 34 Ü, 29 the Y place (Z on
# "de"), 52 the Z place (Y on "de"), and Esc by its name (a lone digit would be taken as a character).
xdotool key 108+24 108+26 108+16 108+17 108+18 108+19 108+20 48 47 34 20 50+48 29 52 Escape
for attempt in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill "$pid" 2>/dev/null || true
INNER
# Expected: @ 64, € 128 (the sheet font's 0x80), { 123, [ 91, ] 93, } 125, \ 92, ä 228, ö 246,
# ü 252, ß 223, Ä 196, z 122, y 121, Esc 27.
expected="bereit 64 128 123 91 93 125 92 228 246 252 223 196 122 121 27"
got=$(tr '\n' ' ' < "$2/keys.txt" | sed 's/ $//')
if [ "$got" = "$expected" ]; then
    echo "german_keys: $got"
    exit 0
fi
echo "german_keys: erwartet: $expected"
echo "german_keys: erhalten: $got"
exit 1
