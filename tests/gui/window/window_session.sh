#!/bin/sh
# The program in a real window, worked as a person works it (a fresh Xvfb, real pointer and keys):
#  - on a copy of the first sample position, the third catalogue row chosen, then the
#    efficient-connection search: while its message box is up, the page behind it shows the row
#    the search chose (the first), not the old one;
#  - the window manager's close: the program asks "Aktuelle Bearbeitung abbrechen?" in a box on
#    the screen and waits; Return, with the pointer off the buttons, answers the default "Nein" (its
#    "Ja" throws the edit away) and the work goes on; closed again, a click on "Ja" ends the program
#    with 0;
#  - ending without saving leaves the position's files as they were: on the sample positions 1
#    and 4, each with the list and plot file a refresh run wrote, and position 1 with a PDF of
#    that list beside it, a load is edited and the list previewed (the viewer writes the list,
#    plot file and PDF of the edited position), then the session ends without saving, position 1
#    by the end command's "beenden ohne zu speichern", position 4 by the window manager's close
#    and a click on "Ja": the program ends with 0, the input, title, list, plot file and position 1's PDF are
#    byte for byte as before, and position 4, which had no PDF, has none: no PDF of edits that
#    were not saved stays beside the position;
#  - a position whose column makes no section: the efficient-connection search and the export each
#    say so in a box on the screen, naming the column's field and its limit, and nothing is
#    exported;
#  - a profile table in a folder of 186 characters below OUTDIR (longer where OUTDIR leaves no room)
#    that refuses the column's record (HE 300 B with b = NaN): the boxes on opening, of the search and of the export wrap the reason within the
#    middle of the screen (their title bars add nothing to the screen's left and right 300 px),
#    and standard error has the search's and the export's reasons whole.
# Exit 77 (skipped) where Xvfb, xdotool or ImageMagick is missing.
#
#   tests/gui/window/window_session.sh WMCLOSE PROGRAM OUTDIR
#
# Everything it writes lies below OUTDIR (CTest gives it a folder of the system's temporary
# folder, short wherever the clone lies).
set -eu
[ $# -eq 3 ] || { echo "Aufruf: $0 WMCLOSE PROGRAMM AUSGABEORDNER" >&2; exit 2; }
for tool in Xvfb xdotool import convert md5sum; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "window_session: $tool fehlt (xvfb, xdotool, imagemagick) - Test übersprungen"
        exit 77
    fi
done
mkdir -p "$3"
out=$(cd "$3" && pwd)
root=$(cd "$(dirname "$0")/../../.." && pwd)
sh "$root/tools/guishot/on_xvfb.sh" sh -s "$1" "$2" "$out" "$root" <<'INNER'
wmclose=$1
program=$2
out=$3
root=$4
pid=
fail() {
    echo "window_session: $1" >&2
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    exit 1
}
# The colour of a pixel of the window's picture as "r,g,b".
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
# Dark blue pixels (R, G below 60, B above 80) in the middle of the screen: a box's title bar.
title_bar() { convert "$1" -crop 500x200+390+412 -fx '(r<0.24 && g<0.24 && b>0.31) ? 1 : 0' -format '%[fx:int(mean*w*h)]' info:; }
# The program's window once it shows; clicks at window coordinates.
find_window() {
    window=$(sh "$FIND_WINDOW" '^Position' 30)
    [ -n "$window" ] || fail "kein Fenster"
    sleep 2
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 1; }
# The close question's "Ja" button (x 589 … 620, y 529 … 549 of the 1280 x 1024 screen).
close_yes() { click 604 539; }
# Waits up to 60 s for the program to end (a sanitized build ends slowly); fails unless it ends
# with 0.
ended_with_0() {
    for attempt in $(seq 1 600); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "$1: das Programm endete nicht"
    status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "$1: Programm endete mit $status"
}

# The search and the close, on the copy the desktop's starter makes.
ZEB_GUI=window ZEB_SCREEN=1280x1024 sh "$root/tools/guishot/sample_position.sh" "$program" 2> "$out/stderr.txt" &
pid=$!
find_window
# The radios of the catalogue rows stand at x 19, the rows at y 267, 289 and 311.
click 19 311
click 424 92
# The search computes every candidate first: a slow build (sanitizers, no optimisation) shows its
# message later, so the screen is looked at until the box stands there (at most 30 s).
for attempt in $(seq 1 60); do
    import -window "$window" "$out/search.png"
    [ "$(title_bar "$out/search.png")" -ge 500 ] && break
    sleep 0.5
done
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
xdotool mousemove --window "$window" 10 10
xdotool key Return
sleep 1
kill -0 "$pid" 2>/dev/null || fail "Return beantwortete die Frage mit Ja; ihre Vorgabe ist Nein"
grep -q -e "-> Nein" "$out/stderr.txt" || fail "Return beantwortete die Frage nicht mit Nein"
"$wmclose" "$window"
sleep 1
close_yes
ended_with_0 "Schließen"
grep -q "Aktuelle Bearbeitung abbrechen?" "$out/stderr.txt" || fail "keine Frage gestellt"

# The position's own files with their checksums, its list's PDF where there is one.
sums() { (cd "$1" && md5sum TV01_0*.INP TV01_0*.TXT TV01_0*.OLI TV010001.SPF && for pdf in TV01_0*.pdf; do
    [ ! -e "$pdf" ] || md5sum "$pdf"; done); }
# unsaved ID END: a session on a copy of sample ID that edits, previews and ends by END
# (finish: the end command; close: the window manager's close) without saving.
unsaved() {
    id=$1
    dir=$out/position_$id
    rm -rf "$dir"
    mkdir -p "$dir/temp"
    cp "$root/data/sample/TV01_0$id.INP" "$root/data/sample/TV01_0$id.TXT" "$dir/"
    export EXEC="$root/data/exec" DATA="$root/data/data" DRAM="$dir/temp" TEMP="$dir/temp"
    export ZEB_PRIVATE_DATAPATH="$root/data/private" ZEB_OBJECT_NAME=TV01 ZEB_OBJECT_ID=1
    # The list and plot file of the saved position, as a refresh run writes them.
    (cd "$dir" && ZEB_GUI=none "$program" TV01 0 "$id" 1 -refresh > "$dir/refresh.txt" 2>&1) || true
    [ -s "$dir/TV01_0$id.OLI" ] && [ -s "$dir/TV010001.SPF" ] || fail "Position $id: die Neuberechnung schrieb keine Liste"
    # Position 1 has the PDF of its saved list beside it, as the engineer filed it.
    pdf=$dir/TV01_0$id.pdf
    [ "$id" != 1 ] || printf '%%PDF-1.4 Ausgabeliste der gespeicherten Position\n' > "$pdf"
    sums "$dir" > "$dir/before.md5"
    (cd "$dir" && exec env ZEB_GUI=window ZEB_SCREEN=1280x1024 "$program" TV01 0 "$id" 1) 2> "$dir/stderr.txt" &
    pid=$!
    find_window
    # The loads page; the moment of the first combination (its field at x 210, y 251) typed anew.
    click 40 30
    click 210 251
    xdotool type 111
    xdotool key Return
    sleep 1
    # The preview: the list viewer fills the screen; Esc closes it.
    click 1070 27
    sleep 2
    import -window "$window" "$dir/preview.png"
    xdotool key Escape
    sleep 1
    # The viewer wrote the PDF of the edited position beside its list (a sanitized build writes
    # it later: looked at for up to 30 s).
    for attempt in $(seq 1 60); do
        [ -s "$pdf" ] && ! grep -q "gespeicherten Position" "$pdf" && break
        sleep 0.5
    done
    [ -s "$pdf" ] || fail "Position $id: keine Vorschau geschrieben"
    ! grep -q "gespeicherten Position" "$pdf" || fail "Position $id: die Vorschau schrieb kein PDF"
    if [ "$2" = finish ]; then
        # The end command's dialog: "beenden ohne zu speichern", then its OK.
        click 1250 27
        import -window "$window" "$dir/finish.png"
        click 564 527
        click 729 571
    else
        "$wmclose" "$window"
        sleep 1
        import -window "$window" "$dir/question.png"
        close_yes
    fi
    ended_with_0 "Position $id"
    sums "$dir" > "$dir/after.md5"
    cmp -s "$dir/before.md5" "$dir/after.md5" || {
        diff "$dir/before.md5" "$dir/after.md5" >&2 || true
        fail "Position $id: Dateien nach dem Beenden ohne Speichern verändert"
    }
}
unsaved 1 finish
unsaved 4 close

# sample_1 NAME: a copy of sample 1 in the folder NAME of the output, with a TEMP folder of its own.
sample_1() {
    dir=$out/$1
    rm -rf "$dir"
    mkdir -p "$dir/temp"
    cp "$root/data/sample/TV01_01.INP" "$root/data/sample/TV01_01.TXT" "$dir/"
}
# start DATA: the program on that copy, in a window, with the profile table and annex sets of DATA.
start() {
    export EXEC="$root/data/exec" DATA="$1" DRAM="$dir/temp" TEMP="$dir/temp"
    export ZEB_PRIVATE_DATAPATH="$root/data/private" ZEB_OBJECT_NAME=TV01 ZEB_OBJECT_ID=1
    (cd "$dir" && exec env ZEB_GUI=window ZEB_SCREEN=1280x1024 "$program" TV01 0 1 1) 2> "$dir/stderr.txt" &
    pid=$!
    find_window
}

# A position whose column makes no section: sample 1 with the column parametrised and its flanges
# 160 mm thick (2·t_f + 2·r < h holds up to t_f < (300 - 2·27)/2 = 123 mm). The start says so in a
# box; the search's box and the export's box (each on the screen, looked at) name the column's
# field and limit, the export writes nothing, and the session ends without saving.
sample_1 no_section
sed -i 's/^ 1 5 300.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000/ 0 5 300.000000 11.000000 300.000000 160.000000 300.000000 160.000000 1 27.000000/' "$dir/TV01_01.INP"
grep -q '^ 0 5 300.000000 11.000000 300.000000 160.000000' "$dir/TV01_01.INP" || fail "die Stütze der Probe ist nicht zu ändern"
start "$root/data/data"
# box NAME: a box on the screen (waited for, at most 30 s), its picture kept as NAME.png, closed
# with Return.
box() {
    for attempt in $(seq 1 60); do
        import -window "$window" "$dir/$1.png"
        [ "$(title_bar "$dir/$1.png")" -ge 500 ] && break
        sleep 0.5
    done
    [ "$(title_bar "$dir/$1.png")" -ge 500 ] || fail "keine Meldung zu sehen ($1)"
    xdotool key Return
    sleep 1
}
box start_refused
click 424 92
box search_refused
click 684 92
box export_refused
click 1250 27
click 564 527
click 729 571
ended_with_0 "Stütze ohne Querschnitt"
reason='Stütze: Flanschdicke t_f = 160 mm (zulässig: unter 123 mm, damit 2·t_f + 2·r < h)'
grep -A2 -F 'Es wurde keine effiziente Verbindung gesucht:' "$dir/stderr.txt" | grep -q -F "$reason" ||
    fail "die Suche nennt die Stütze nicht"
grep -A1 -F 'Die Position kann so nicht exportiert werden:' "$dir/stderr.txt" | grep -q -F "$reason" ||
    fail "der Export nennt die Stütze nicht"
[ ! -e "$dir/temp/V6-RO3VU#export.dat" ] || fail "der Export schrieb eine Datei"

# The profile table in a folder of 186 characters, built downwards from the test's own (nothing is
# written outside it), its record of HE 300 B with b = NaN (the float's bytes 00 00 c0 7f, 4 bytes
# after the 16 of the name): sample 1's column names it.
sample_1 long_path
data=$(sh "$root/tests/gui/window/long_folder.sh" "$dir" 186)
mkdir -p "$data"
cp -R "$root/data/data/NAD" "$data/"
cp "$root/data/data/PROFIL" "$data/PROFIL"
at=$(grep -obUa 'HE300B          ' "$data/PROFIL" | head -n 1 | cut -d: -f1)
[ -n "$at" ] && [ $((at % 160)) -eq 0 ] || fail "HE300B steht nicht in der Profiltabelle"
printf '\000\000\300\177' | dd of="$data/PROFIL" bs=1 seek=$((at + 20)) conv=notrunc 2>/dev/null
start "$data"
# The dark blue of title bars in the screen's left and right 300 px.
strips() {
    left=$(convert "$1" -crop 300x1024+0+0 -fx '(r<0.24 && g<0.24 && b>0.31) ? 1 : 0' -format '%[fx:int(mean*w*h)]' info:)
    right=$(convert "$1" -crop 300x1024+980+0 -fx '(r<0.24 && g<0.24 && b>0.31) ? 1 : 0' -format '%[fx:int(mean*w*h)]' info:)
    echo "$left $right"
}
box long_opened
# The page once the box has gone from it (a slow build draws it a while after the key).
for attempt in $(seq 1 60); do
    import -window "$window" "$dir/page.png"
    [ "$(title_bar "$dir/page.png")" -lt 500 ] && break
    sleep 0.5
done
[ "$(title_bar "$dir/page.png")" -lt 500 ] || fail "die Meldung long_opened bleibt auf der Seite"
page=$(strips "$dir/page.png")
click 424 92
box long_search
click 684 92
box long_export
# A box adds no title bar to the strips: no more of its dark blue there than the page has (the box on
# opening stands before the page is drawn).
for shot in long_opened long_search long_export; do
    set -- $(strips "$dir/$shot.png") $page
    [ "$1" -le "$3" ] && [ "$2" -le "$4" ] || fail "die Box $shot ist breiter als die Mitte des Bildschirms"
done
click 1250 27
click 564 527
click 729 571
ended_with_0 "Profiltabelle in einem langen Ordner"
refusal="Stützenprofil \"HE300B\" kann nicht verwendet werden: $data/PROFIL: Profil \"HE300B\": Breite b = nan mm ist keine Zahl"
grep -A3 -F 'Es wurde keine effiziente Verbindung gesucht:' "$dir/stderr.txt" | grep -q -x -F "  $refusal" ||
    fail "die Suche nennt den Grund nicht ganz"
grep -A1 -F 'Die Position kann so nicht exportiert werden:' "$dir/stderr.txt" | grep -q -x -F "  $refusal" ||
    fail "der Export nennt den Grund nicht ganz"
echo "window_session: Suche, Schließen, Beenden ohne Speichern, eine Stütze ohne Querschnitt und ein langer Pfad im Fenster wie verlangt"
INNER
