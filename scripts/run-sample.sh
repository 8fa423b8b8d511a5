#!/usr/bin/env bash
# Runs the program for the sample position as the desktop would start it in a refresh run:
# copies the sample into ./run/, sets EXEC, DATA, DRAM, TEMP and the desktop stand-in's
# settings, starts typverb_im and shows what it wrote; renders the output list to PDF and the
# plot file to SVG when they exist and prints their paths.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 <builddir>" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
program="$build/app/typverb_im/typverb_im"
[ -x "$program" ] || { echo "run-sample: $program is missing; build first" >&2; exit 1; }

run="$root/run"
rm -rf "$run"
mkdir -p "$run/private" "$run/temp"
cp -R "$root/data/sample/." "$run/"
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

# The sample position: component identifier TV01, icon id 0, file id FILE_ID (default 1),
# position id 1.
id=${FILE_ID:-1}
nn=$(printf '%02d' "$id")
cd "$run"
status=0
"$program" TV01 0 "$id" 1 -refresh || status=$?
echo "typverb_im TV01 0 $id 1 -refresh: exit code $status"
# 1: a refresh run that wrote its list with a result for every load case; 2: it could not
# (reason on standard error), though a list that says why some load case has no result stays
# and is shown; the script then ends with 2 after showing it.
[ "$status" -eq 1 ] || [ "$status" -eq 2 -a -f "TV01_$nn.OLI" ] || exit "$status"

echo "position title file TV01_$nn.TXT:"
iconv -f CP850 -t UTF-8 "$run/TV01_$nn.TXT" | sed 's/^/  /'
echo "files of the position in $run:"
ls -l "$run" | sed 1d
for list in "$run/TV01_$nn.OLI"; do
  [ -f "$list" ] || { echo "(no output list yet: the refresh run is not built)"; break; }
  echo "--- $list (cp850 shown as UTF-8) ---"
  iconv -f CP850 -t UTF-8 "$list" | sed -n 1,200p   # sed reads on: no broken pipe
done

# The list as the engineer reads it (list viewer of the desktop stand-in) and the plot file as
# the plot viewer shows it: <prefix>_01.OLI -> .pdf, <prefix>0001.SPF -> .svg.
olirender="$build/tools/olirender/olirender"
[ -x "$olirender" ] || { echo "run-sample: $olirender is missing; build first" >&2; exit 1; }
if [ -f "$run/TV01_$nn.OLI" ]; then
  echo "output list as PDF: $("$olirender" -o "$run/TV01_$nn.pdf" "$run/TV01_$nn.OLI")"
else
  echo "(no output list to render)"
fi
if [ -f "$run/TV010001.SPF" ]; then
  echo "plot file as SVG: $("$olirender" --plot -o "$run/TV010001.svg" "$run/TV010001.SPF")"
else
  echo "(no plot file TV010001.SPF to render)"
fi
[ "$status" -eq 1 ] || exit "$status"
