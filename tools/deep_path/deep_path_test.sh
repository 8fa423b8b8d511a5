#!/usr/bin/env bash
# The project's generators and its sample run, in a copy of data/ and scripts/ whose folder path
# has more than 230 characters and folder names with blanks (as in a clone that lies deep, in a
# folder such as "Typisierte Anschluesse 2026"): each generator writes there exactly
# what is shipped, and scripts/run-sample.sh computes sample 1 there, says what happened and
# leaves the PDF and the plot file. Then each generator asked to write where it cannot ends with a
# code other than 0 and says why on standard error.
#
#   deep_path_test.sh SOURCE BUILD SCRATCH
set -uo pipefail
[ $# -eq 3 ] || { echo "Aufruf: $0 QUELLORDNER BAUORDNER ARBEITSORDNER" >&2; exit 2; }
source=$1
build=$2
scratch=$3
failed=0
fail() { echo "FEHLER: $*" >&2; failed=1; }

deep=$scratch
while [ ${#deep} -le 230 ]; do deep="$deep/Typisierte Anschluesse 2026"; done
rm -rf "$scratch"
mkdir -p "$deep/out" || exit 1
cp -R "$source/data" "$source/scripts" "$deep/" || exit 1
ln -s "$build" "$deep/build"
echo "Ordner mit ${#deep} Zeichen: $deep"
tool() { echo "$build/tools/$1/$1"; }

# same_files SHIPPED_DIR WRITTEN_DIR NAME...: each written file is the shipped one byte for byte.
same_files() {
    local shipped=$1 written=$2 name
    shift 2
    for name in "$@"; do
        cmp -s "$shipped/$name" "$written/$name" || fail "$written/$name ist nicht $shipped/$name"
    done
}

"$(tool typvsample)" "$deep/data/data" "$deep/data/private" "$deep/out" > /dev/null || fail "typvsample endete mit $?"
same_files "$source/data/sample" "$deep/out" TV01_01.INP TV01_01.TXT TV01_02.INP TV01_02.TXT \
    TV01_03.INP TV01_03.TXT TV01_04.INP TV01_04.TXT
"$(tool typvgen)" "$deep/data/data" "$deep/out" > /dev/null || fail "typvgen endete mit $?"
same_files "$source/data/private" "$deep/out" EC3_TypV_IM_S235_88.dat EC3_TypV_IM_S235_109.dat \
    EC3_TypV_IM_S355_88.dat EC3_TypV_IM_S355_109.dat
"$(tool profgen)" "$deep/out/PROFIL" > /dev/null || fail "profgen endete mit $?"
same_files "$source/data/data" "$deep/out" PROFIL
"$(tool nadgen)" "$deep/out" || fail "nadgen endete mit $?"
same_files "$source/data" "$deep/out" data/NAD/Standard.NAD data/NAD/Deutschland.NAD \
    exec/Z6-OD318/APP0168.DEF exec/Z6-OD318/VERSION
mkdir -p "$deep/out/FONT"
"$(tool ocmgen)" "$deep/out/FONT" || fail "ocmgen endete mit $?"
same_files "$source/data/exec/FONT" "$deep/out/FONT" schnittgr_ec3.ocm schnittgr_statik_1.ocm \
    schnittgr_statik_2.ocm UserCommentLogo.ocm

# The sample run as `make run` starts it, in the deep copy.
status=0
FILE_ID=1 bash "$deep/scripts/run-sample.sh" "$deep/build" > "$scratch/run.txt" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "run-sample.sh endete mit $status"
grep -q '^Ausgabeliste geschrieben. Ergebnis: Nachweis erbracht$' "$scratch/run.txt" ||
    fail "run-sample.sh sagt nicht, dass die Liste geschrieben und der Nachweis erbracht ist"
grep -q 'φj = ' "$scratch/run.txt" || fail "das Endergebnis zeigt φ nicht als φ"
for file in TV01_01.OLI TV01_01.pdf TV010001.SPF TV010001.svg; do
    [ -s "$deep/run/TV01_01/$file" ] || fail "run-sample.sh hinterließ $deep/run/TV01_01/$file nicht"
done
[ $failed -eq 0 ] || cat "$scratch/run.txt"

# Where nothing can be written (the folder named is a file), each generator says so and fails.
blocked="$deep/keine-Ordner"
: > "$blocked"
expect_failure() {
    local name=$1 status=0
    shift
    "$@" > /dev/null 2> "$scratch/$name.err" || status=$?
    [ "$status" -ne 0 ] || fail "$name endete mit 0, obwohl es nichts schreiben konnte"
    [ -s "$scratch/$name.err" ] || fail "$name sagte nicht, was es nicht schreiben konnte"
}
expect_failure typvsample "$(tool typvsample)" "$deep/data/data" "$deep/data/private" "$blocked/sample"
expect_failure typvgen "$(tool typvgen)" "$deep/data/data" "$blocked/private"
expect_failure profgen "$(tool profgen)" "$blocked/PROFIL"
expect_failure nadgen "$(tool nadgen)" "$blocked/data"
expect_failure ocmgen "$(tool ocmgen)" "$blocked/FONT"
expect_failure picgen "$(tool picgen)" "$blocked/exec"
expect_failure olirender "$(tool olirender)" --text "$blocked/TV01_01.OLI"
# A file name longer than the file system takes is refused, never cut to fit.
expect_failure typvsample-long "$(tool typvsample)" "$deep/data/data" "$deep/data/private" \
    "$deep/out/$(printf 'n%.0s' $(seq 1 300))"

[ $failed -eq 0 ] && rm -rf "$scratch"
exit $failed
