#!/usr/bin/env bash
# Times split_bench against GNU split -b on the same file, side by side in one
# hyperfine run, with the file in the page cache. Usage:
#   bench/compare-with-split.sh [FILE]     (default: a new 1 GiB file of random bytes)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v hyperfine >/dev/null || { echo "needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target split_bench >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file=${1:-}
if [ -z "$file" ]; then
  file=$work/big.bin
  head -c 1G /dev/urandom >"$file"
fi
mkdir -p "$work/gnu"
cat "$file" >/dev/null # into the page cache

hyperfine --warmup 1 --runs 5 \
  -n split_bench "build/release/bench/split_bench --size-kb 102400 '$file'" \
  -n 'split -b 100M' "split -b 100M -a 3 -d '$file' '$work/gnu/piece.'"
