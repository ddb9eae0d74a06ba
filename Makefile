# make        set up and build
# make run    set up, build and start the program
# make test   set up, build and run the whole test suite
# make fuzz   build and run the word-file fuzzer (clang, not part of the tests)
# make bench  build and run the benchmarks

BUILD ?= build

.PHONY: all setup configure build run test bench fuzz clean

all: build

setup:
	@scripts/setup.sh

configure: setup
	@if [ ! -f $(BUILD)/CMakeCache.txt ]; then \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null; fi

build: configure
	@cmake --build $(BUILD)

run: build
	@cd $(BUILD)/app && ./rerozivevo

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; done

fuzz: setup
	@fuzz/run.sh

clean:
	rm -rf $(BUILD)
