#!/bin/sh
# Starts the typed-connection program as the desktop does (four arguments, no -refresh) on a copy
# of the first sample position in a folder of its own, with the environment the desktop sets;
# the folder goes when the program ends or this script is stopped (TERM stops the program too).
#
#   tools/guishot/sample_position.sh PROGRAM
set -eu
[ $# -eq 1 ] || { echo "Aufruf: $0 PROGRAMM" >&2; exit 2; }
root=$(cd "$(dirname "$0")/../.." && pwd)
program=$1
run=$(mktemp -d)
cp "$root/data/sample/TV01_01.INP" "$root/data/sample/TV01_01.TXT" "$run/"
mkdir "$run/temp"
export EXEC="$root/data/exec" DATA="$root/data/data" DRAM="$run/temp" TEMP="$run/temp"
export ZEB_PRIVATE_DATAPATH="$root/data/private" ZEB_OBJECT_NAME=TV01 ZEB_OBJECT_ID=1
cd "$run"
"$program" TV01 0 1 1 &
child=$!
# The window would take TERM as a close request and ask first: the program is stopped outright.
trap 'kill -KILL "$child" 2>/dev/null || true' TERM INT
status=0
wait "$child" || status=$?
wait "$child" 2>/dev/null || true
cd /
rm -rf "$run"
exit $status
