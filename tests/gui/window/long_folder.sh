#!/bin/sh
# Prints the path of a folder below BASE whose path has LENGTH bytes: BASE, then names
# "Tragwerksplanung" and a last name of x that fills up. A BASE too long for that gets one name below
# it, so the path still lies below BASE (and is longer). Nothing is made.
#
#   tests/gui/window/long_folder.sh BASE LENGTH
set -eu
[ $# -eq 2 ] || { echo "Aufruf: $0 BASIS LÄNGE" >&2; exit 2; }
path=$1
LC_ALL=C
export LC_ALL
while [ $((${#path} + 17 + 2)) -le "$2" ]; do path=$path/Tragwerksplanung; done
rest=$(($2 - ${#path} - 1))
if [ "$rest" -ge 1 ]; then
    path=$path/$(printf "%${rest}s" '' | tr ' ' x)
elif [ "$path" = "$1" ]; then
    path=$path/Tragwerksplanung
fi
printf '%s\n' "$path"
