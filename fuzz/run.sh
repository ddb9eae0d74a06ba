#!/usr/bin/env bash
# Builds the fuzzers in their own build folder and runs them one after another (after
# `make setup`), then prints, per fuzzer, the inputs run, the inputs per second and the findings.
#   FUZZ_BUILD    build folder (default build-fuzz)
#   FUZZ_TARGETS  fuzzers to run (default: word_reader picture; word_file, the whole chain of
#                 loading a user's word file with its picture checks, runs when named; "all":
#                 every fuzz/fuzz_*.cpp)
#   FUZZ_NO_BUILD set to 1: run the fuzzers as last built, without waiting for the build lock
#   FUZZ_RUNS     inputs per fuzzer, for all of them (default: 10 million for word_reader,
#                 one million for picture, 100,000 for word_file)
# Each fuzzer's output goes to <build>/<fuzzer>.log; a finding is saved as
# <build>/findings/<fuzzer>/crash-... (or leak-, timeout-, oom-) and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build-fuzz}
targets=${FUZZ_TARGETS:-word_reader picture}
if [ "$targets" = all ]; then
  targets=$(for f in fuzz/fuzz_*.cpp; do f=${f#fuzz/fuzz_}; echo "${f%.cpp}"; done)
fi

declare -A default_runs=([word_reader]=10000000 [picture]=1000000 [word_file]=100000)
declare -A corpus=([word_reader]=words [picture]=pictures [word_file]=words)
# Two kilobytes hold an item over the longest allowed (1024 bytes) and the items around it; a
# longer input only makes every input slower. Pictures need room for headers and a few rows.
declare -A max_len=([word_reader]=2048 [picture]=4096 [word_file]=4096)

for t in $targets; do
  if [ -z "${corpus[$t]:-}" ]; then
    echo "fuzz: no fuzzer $t (there are: ${!corpus[*]})" >&2
    exit 2
  fi
done

scripts/install-packages.sh fuzz/apt-packages.txt

if [ ! -f "$build/CMakeCache.txt" ]; then
  CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# other builds may be running on the same machine; one at a time
if [ "${FUZZ_NO_BUILD:-}" != 1 ]; then
  flock /tmp/rz-build.lock cmake --build "$build" --target $(printf 'fuzz_%s ' $targets)
fi

# The whole-chain fuzzer writes a word file for every input: on a RAM disk that costs next to nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

# stat NAME LOG: the value libFuzzer's final statistics give for NAME
stat() { sed -n "s/^stat::$1: *//p" "$2" | tail -n 1; }

summary=()
failed=0
for t in $targets; do
  runs=${FUZZ_RUNS:-${default_runs[$t]}}
  log="$build/fuzz_$t.log"
  findings="$build/findings/$t"
  # New inputs go to the build folder's corpus; the seeds in fuzz/corpus stay as they are.
  mkdir -p "$build/corpus/$t" "$findings"
  echo "fuzz: fuzz_$t, $runs inputs (log: $log)"
  start=$(date +%s%N)
  status=0
  QT_QPA_PLATFORM=offscreen "$build/fuzz_$t" -runs="$runs" -max_len="${max_len[$t]}" -timeout=30 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$build/corpus/$t" "fuzz/corpus/${corpus[$t]}" \
    >"$log" 2>&1 || status=$?
  end=$(date +%s%N)
  units=$(stat number_of_executed_units "$log")
  units=${units:-0}
  seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", (b - a) / 1e9 }')
  rate=$(awk -v n="$units" -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", n / ((b - a) / 1e9) }')
  line="fuzz_$t: $units inputs in $seconds s, $rate inputs/s, corpus $(ls "$build/corpus/$t" | wc -l) inputs"
  if [ "$status" -ne 0 ]; then
    failed=1
    line+=", FINDING (exit $status): $(ls -t "$findings" | head -n 1 | sed "s|^|$findings/|")"
    tail -n 40 "$log" >&2
  else
    line+=", 0 findings"
  fi
  summary+=("$line")
done

echo
printf '%s\n' "${summary[@]}"
exit "$failed"
