#!/usr/bin/env bash
# Builds the word-file fuzzer in its own build folder and runs it (after `make setup`).
#   FUZZ_BUILD  build folder (default build-fuzz)
#   FUZZ_RUNS   number of inputs to run (default one million)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build-fuzz}
runs=${FUZZ_RUNS:-1000000}

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
missing=()
while read -r pkg _; do
  case "$pkg" in ''|'#'*) continue ;; esac
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$pkg")
done <fuzz/apt-packages.txt
if [ "${#missing[@]}" -gt 0 ]; then
  echo "fuzz: installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# other builds may be running on the same machine; one at a time
flock /tmp/rz-build.lock cmake --build "$build"

# The word file is written for every input: on a RAM disk that costs next to nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
# New inputs go to the build folder's corpus; the seeds in fuzz/corpus stay as they are.
mkdir -p "$build/corpus"
QT_QPA_PLATFORM=offscreen "$build/fuzz_word_file" -runs="$runs" -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$build/" "$build/corpus" fuzz/corpus
