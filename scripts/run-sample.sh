#!/usr/bin/env bash
# Runs the program for the sample position as the desktop would start it in a refresh run:
# copies the sample into a run folder of its own (./run/TV01_NN/, so that the other samples'
# outputs stay), sets EXEC, DATA, DRAM, TEMP and the desktop stand-in's settings, starts typverb_im
# and shows its exit code with its meaning and the position's final result; renders the output
# list to PDF and the plot file to SVG and prints their paths.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <builddir>" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
program="$build/app/typverb_im/typverb_im"
[ -x "$program" ] || { echo "run-sample: $program is missing; build first" >&2; exit 1; }

# The sample position: component identifier TV01, icon id 0, file id FILE_ID (default 1) and the
# same number as position id, so that its plot file TV01NNNN.SPF is named after it.
id=${FILE_ID:-1}
case $id in
  ''|*[!0-9]*) echo "run-sample: FILE_ID must be a whole number, not \"$id\"" >&2; exit 2 ;;
esac
id=$((10#$id))
nn=$(printf '%02d' "$id")
pos=$(printf '%04d' "$id")
[ -f "$root/data/sample/TV01_$nn.INP" ] || { echo "run-sample: there is no sample data/sample/TV01_$nn.INP" >&2; exit 2; }

run="$root/run/TV01_$nn"
rm -rf "$run"
mkdir -p "$run/private" "$run/temp"
cp "$root/data/sample/TV01_$nn".* "$run/"
cp -R "$root/data/private/." "$run/private/"

# The desktop's environment and its current object (see README).
export EXEC="$root/data/exec"
export DATA="$root/data/data"
export DRAM="$run/private"
export TEMP="$run/temp"
export ZEB_PRIVATE_DATAPATH="$run/private"
export ZEB_OBJECT_NAME="TV01"
export ZEB_OBJECT_ID="1"
export ZEB_PROGRAM_NAME="typverb_im"

cd "$run"
# What stands under a name (device, inode, size, time of change): a list or plot file is shown only
# when this run wrote it, never one that was there before it.
stamp() { stat -c '%d %i %s %y' "$1" 2>/dev/null || echo none; }
list_before=$(stamp "TV01_$nn.OLI")
plot_before=$(stamp "TV01$pos.SPF")
written_by_run() { [ -f "$1" ] && [ "$(stamp "$1")" != "$2" ]; }
status=0
"$program" TV01 0 "$id" "$id" -refresh 2>"$run/stderr.txt" || status=$?
case $status in
  1) meaning="list written" ;;
  2) meaning="the run failed: reason below; a list this run wrote that says why some load case has no result is shown" ;;
  *) meaning="unexpected" ;;
esac
echo "typverb_im TV01 0 $id $id -refresh: exit code $status ($status: $meaning)"
if [ -s "$run/stderr.txt" ]; then
  echo "standard error:"
  sed 's/^/  /' "$run/stderr.txt"
fi
[ "$status" -eq 1 ] || { [ "$status" -eq 2 ] && written_by_run "TV01_$nn.OLI" "$list_before"; } || exit "$status"

iconv -f CP850 -t UTF-8 "$run/TV01_$nn.TXT" | awk 'NR == 2 { n = $0 } NR == 3 { t = $0 } END { print "position " n ": " t }' 
list="$run/TV01_$nn.OLI"
written_by_run "$list" "$list_before" || { echo "run-sample: the run wrote no list $list" >&2; exit 1; }
# The final result: the text lines under the last heading "Endergebnis" up to the next heading,
# with the list's escapes (sub- and superscripts, tabs, colours, marks) taken out.
echo "final result:"
iconv -f CP850 -t UTF-8 "$list" | awk '
  /^ ╬H╬@[0-9.]+ / { on = ($0 ~ /Endergebnis/); if (on) n = 0; next }
  on && /^ / { line[++n] = $0 }
  END { for (i = 1; i <= n; ++i) print line[i] }' |
  sed -e 's/╬{[^}]*}//g' -e 's/╬.//g' -e 's/^ /  /'

# The list as the engineer reads it (list viewer of the desktop stand-in) and the plot file as
# the plot viewer shows it: <prefix>_NN.OLI -> .pdf, <prefix>NNNN.SPF -> .svg.
olirender="$build/tools/olirender/olirender"
[ -x "$olirender" ] || { echo "run-sample: $olirender is missing; build first" >&2; exit 1; }
echo "output list: $list"
echo "output list as PDF: $("$olirender" -o "$run/TV01_$nn.pdf" "$list")"
if written_by_run "$run/TV01$pos.SPF" "$plot_before"; then
  echo "plot file as SVG: $("$olirender" --plot -o "$run/TV01$pos.svg" "$run/TV01$pos.SPF")"
else
  echo "(this run wrote no plot file TV01$pos.SPF: the position's graphics switch is off)"
fi
[ "$status" -eq 1 ] || exit "$status"
