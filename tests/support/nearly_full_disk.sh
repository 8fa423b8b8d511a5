#!/bin/sh
# Runs a program on a nearly full disk: for the run, DIR is a small tmpfs that holds a copy of
# DIR's files and has FREE KiB left free (a filler file takes the rest); afterwards DIR holds what
# the run left in it, the filler taken out. Ends with the program's exit code (128 + n after
# signal n), or with 125 when the disk cannot be made (the reason on standard error).
#
#   nearly_full_disk.sh DIR FREE_KIB PROGRAM [ARGUMENT...]
#   nearly_full_disk.sh --probe      0 when a disk can be made here; else 77 and why not
#
# The tmpfs lives in a mount namespace of its own: `unshare -rm` (an unprivileged user's own user
# and mount namespace) or, for root where user namespaces are off, `unshare -m`. Nothing is
# mounted outside it, and it goes when the run ends. tmpfs counts whole pages: FREE is rounded
# down to a multiple of 4 KiB.
set -u
self=$0

fail() {
  echo "nearly_full_disk: $*" >&2
  exit 125
}

# The namespace command that can mount here, or nothing.
namespace() {
  probe=$(mktemp -d) || return 1
  for way in "unshare -rm" "unshare -m"; do
    if $way sh -c 'mount -t tmpfs -o size=16k tmpfs "$1"' sh "$probe" 2>/dev/null; then
      rmdir "$probe"
      echo "$way"
      return 0
    fi
  done
  reason=$(unshare -rm sh -c 'mount -t tmpfs -o size=16k tmpfs "$1"' sh "$probe" 2>&1)
  rmdir "$probe"
  echo "${reason:-unshare fehlt}" >&2
  return 1
}

available_kib() {
  df -Pk "$1" | awk 'NR == 2 { print $4 }'
}

if [ "${1:-}" = --probe ]; then
  way=$(namespace 2>&1) && exit 0
  echo "kein eigener Mount-Namensraum mit tmpfs möglich (unshare -rm, unshare -m): $way" >&2
  exit 77
fi

if [ "${1:-}" = --inside ]; then
  # Inside the namespace: DIR's files are staged, the tmpfs is mounted over DIR and filled, the
  # program runs in DIR, and what it left goes to OUT beside DIR.
  dir=$2 free=$3 stage=$4 out=$5
  shift 5
  used=$(du -sk "$stage" | awk '{ print $1 }')
  mount -t tmpfs -o "size=$((used + free + 512))k,mode=0755" tmpfs "$dir" || fail "tmpfs über $dir nicht einhängbar"
  cp -a "$stage/." "$dir/" || fail "Dateien nicht auf das tmpfs kopierbar"
  fill=$(( $(available_kib "$dir") - free ))
  [ "$fill" -ge 0 ] || fail "weniger als $free KiB frei"
  dd if=/dev/zero of="$dir/.nearly-full-disk-filler" bs=1024 count="$fill" 2>/dev/null || fail "Füllen fehlgeschlagen"
  [ "$(available_kib "$dir")" -eq "$free" ] || fail "frei sind $(available_kib "$dir") KiB statt $free"
  status=0
  (cd "$dir" && exec "$@") || status=$?
  rm -f "$dir/.nearly-full-disk-filler"
  mkdir "$out" && cp -a "$dir/." "$out/" || fail "Dateien des Laufs nicht zurückkopierbar"
  exit "$status"
fi

[ $# -ge 3 ] || fail "Aufruf: nearly_full_disk.sh DIR FREE_KIB PROGRAM [ARGUMENT...]"
dir=$(cd "$1" && pwd) || fail "kein Ordner $1"
free=$(( $2 / 4 * 4 ))
shift 2
way=$(namespace) || fail "kein eigener Mount-Namensraum möglich"
stage=$dir.disk-stage out=$dir.disk-after
rm -rf "$stage" "$out"
cp -a "$dir/." "$stage/" 2>/dev/null || { mkdir "$stage" && cp -a "$dir/." "$stage/"; } || fail "$dir nicht kopierbar"
status=0
$way sh "$self" --inside "$dir" "$free" "$stage" "$out" "$@" || status=$?
rm -rf "$stage"
if [ -d "$out" ]; then
  rm -rf "$dir" && mv "$out" "$dir" || fail "$dir nicht ersetzbar"
fi
exit "$status"
