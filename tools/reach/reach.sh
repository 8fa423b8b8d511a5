#!/bin/sh
# Reachability of the program's functions.
#
# Usage: tools/reach/reach.sh [BUILD_DIR [OUT]]      (from the repository root)
#   BUILD_DIR  separate build directory (default build-reach); OUT the list (default BUILD_DIR/unreached.tsv)
#
# Builds the libraries and typverb_im with every function in a section of its own and without
# inlining (-O0 -fno-inline: a function that the optimiser would inline into its only caller still
# counts as reached), then links typverb_im once more with every object of the project's libraries
# (--whole-archive) and lets the linker drop every section that no root reaches (--gc-sections).
# Roots: main and the static constructors; the screen-layer functions that the window module
# (loaded with dlopen) calls are reached through the table of entry points the program hands it.
# Function pointers in tables count as reached when the table is reached. Inline functions of headers that no file uses are never emitted and so not listed.
#
# OUT holds one line per dropped function: source file <TAB> demangled name, sorted by file.
set -eu
B=${1:-build-reach}
OUT=${2:-$B/unreached.tsv}
ROOT=$(pwd)
[ -f "$ROOT/app/typverb_im/main.cpp" ] || { echo "run from the repository root" >&2; exit 2; }

FLAGS="-O0 -fno-inline -ffunction-sections -fdata-sections"
cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_C_FLAGS="$FLAGS" >/dev/null
# Every library of src/ and platform/, also those the program does not link at all.
LIBS=$(for d in src/* platform/*; do [ -f "$d/CMakeLists.txt" ] && basename "$d"; done | grep -vx window)
cmake --build "$B" --target typverb_im window $LIBS -j "${JOBS:-3}" >/dev/null

# The link line of the program, run from its build folder: the project's own libraries go in
# whole, the program exports nothing (the exports would keep every function), the linker collects.
LINKDIR="$B/app/typverb_im"
LINK=$(cat "$B/app/typverb_im/CMakeFiles/typverb_im.dir/link.txt")
OURLIBS=$(cd "$LINKDIR" && find ../../src ../../platform -name 'lib*.a' | sort | tr '\n' ' ')
BASE=$(echo "$LINK" | sed -e 's/ -rdynamic//g' -e 's/ -Wl,--export-dynamic//g' -e 's/ -o typverb_im / -o typverb_im.reach /' \
  -e "s| -o typverb_im.reach | -o typverb_im.reach -Wl,--whole-archive $OURLIBS -Wl,--no-whole-archive |")
GCLOG="$ROOT/$B/gc-sections.txt"
( cd "$LINKDIR" && sh -c "$BASE -Wl,--gc-sections -Wl,--print-gc-sections" ) 2> "$GCLOG" || {
  grep -v "removing unused section" "$GCLOG" >&2; exit 1; }

KEPT="$ROOT/$B/kept-symbols.txt"
nm --defined-only "$LINKDIR/typverb_im.reach" | awk '{print $3}' | sort -u > "$KEPT"

# "removing unused section '.text.<symbol>' in file '<...>/lib<x>.a(<file>.cpp.o)'"
grep "removing unused section '\.text\." "$GCLOG" |
  sed -E "s/.*section '\.text\.([^']*)' in file '[^']*\/lib([a-z_]+)\.a\(([^)]*)\.o\)'.*/\2\t\3\t\1/" |
  grep -v "removing" |
  # an inline function's copy (section ".text.<symbol>[<group>]") is dropped when another copy stays
  awk -F'\t' -v kept="$KEPT" 'BEGIN { while ((getline s < kept) > 0) k[s] = 1 }
    { if (sub(/\[.*/, "", $3) && ($3 in k)) next; print $1 "\t" $2 "\t" $3 }' |
  # run-time library instantiations, functions local to a function (lambdas) and the implicit
  # constructors and destructors are not the project's functions
  grep -Ev "	_Z(N|NK)?(St|9__gnu_cxx)|	_ZZ|	_ZSt|(C[12]|D[012])E[^	]*$" |
  while IFS="$(printf '\t')" read -r lib file sym; do
    dir=src/$lib; [ -d "$ROOT/$dir" ] || dir=platform/$lib
    printf '%s/%s\t%s\n' "$dir" "$file" "$sym"
  done | c++filt | sort -u > "$OUT"
echo "$(wc -l < "$OUT") unreached functions in $OUT" >&2
