#!/usr/bin/env bash
# Times join_bench against `cat film.0* > film.avi` on the same pieces, side by side in
# one hyperfine run with the pieces in the page cache, and shows how much disk space one
# joined file of each takes. The pieces are made by split_bench in pieces of 100 MB.
# Usage:
#   bench/compare-join-with-cat.sh [FOLDER] [SIZE]    (defaults: the temporary folder, 1G)
# FOLDER chooses the file system: on XFS with reflink or on Btrfs the kernel shares the
# pieces' blocks with the joined file instead of copying them. For such a file system in
# an image file (xfsprogs):
#   truncate -s 3G /tmp/xfs.img && mkfs.xfs -m reflink=1 /tmp/xfs.img
#   mkdir /tmp/xfs && mount -o loop /tmp/xfs.img /tmp/xfs
set -euo pipefail
cd "$(dirname "$0")/.."
command -v hyperfine >/dev/null || { echo "needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target split_bench join_bench >/dev/null

work=$(mktemp -d "${1:-${TMPDIR:-/tmp}}/join-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
size=${2:-1G}
head -c "$size" /dev/urandom >"$work/film.avi"
build/release/bench/split_bench --size-kb 102400 "$work/film.avi" >/dev/null
mv "$work/film.avi" "$work/original"
cat "$work"/film.0* >/dev/null # into the page cache
sync

used() { sync; df --output=used -B1 "$work" | tail -1; }
before=$(used)
build/release/bench/join_bench "$work/film.bat"
after_join=$(used)
cmp "$work/original" "$work/film.avi"
cat "$work"/film.0* >"$work/cat.avi"
after_cat=$(used)
echo "file system: $(df --output=fstype "$work" | tail -1)"
echo "disk space of one joined file: join_bench $(( (after_join - before) / 1048576 )) MiB," \
     "cat $(( (after_cat - after_join) / 1048576 )) MiB"
rm "$work/cat.avi"

# cat of coreutils 9 lets the kernel copy as well; through a pipe it reads and writes
# every byte, as a plain copy does.
hyperfine --warmup 1 --runs 5 \
  -n join_bench "build/release/bench/join_bench '$work/film.bat'" \
  -n 'cat film.0* > film.avi' "cat '$work'/film.0* > '$work/cat.avi'" \
  -n 'cat film.0* | cat > film.avi' "cat '$work'/film.0* | cat > '$work/cat.avi'"
