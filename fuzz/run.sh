#!/usr/bin/env bash
# Builds the word-file fuzzer in its own build folder and runs it (after `make setup`).
#   FUZZ_BUILD  build folder (default build-fuzz)
#   FUZZ_RUNS   number of inputs to run (default one million)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build-fuzz}
runs=${FUZZ_RUNS:-1000000}

scripts/install-packages.sh fuzz/apt-packages.txt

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
