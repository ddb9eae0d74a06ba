# make        set up and build
# make run    set up, build and start the program
# make test   set up, build and run the whole test suite
# make fuzz   build and run the fuzzers (clang, not part of the tests)
# make format        format the C++ sources in the project's style (.clang-format)
# make format-check  list the sources that are not in that style; part of `make test`
# make bench  build and run the benchmarks
# make soak   build and let a random user play a thousand games of each game
# make package        build the Debian package rerozivevo_*.deb into the build folder
# make package-check  check that package: lintian, its files, and its program started offscreen
# make screenshots    the menu and each game in play, under a virtual X server, into docs/screenshots/
#                     (SCALE=1 for the design size; by default twice as large)
#
# BUILD (default build) names the build folder; BUILD_TYPE (default RelWithDebInfo) and
# CMAKE_ARGS (for example -DRZ_CONTENT=OFF) go to CMake's configure step; like any CMake
# option they stay in the build folder's cache until given again with another value.

BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_ARGS ?=
SCALE ?= 2

.PHONY: all setup configure build run test bench soak fuzz format format-check package package-check screenshots clean

all: build

setup:
	@scripts/setup.sh

# CMake is configured on every run: it is quick when nothing changed, leaves the build files
# alone then, and notices every change itself (any CMake file, an option given here, a package
# installed by setup, a half-made build folder) without a list of files to keep up to date here.
# Its progress goes to $(BUILD)/configure.log; warnings and errors still show, and stop make.
configure: setup
	@mkdir -p $(BUILD)
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS) >$(BUILD)/configure.log || \
	  { echo "configure failed: the full output is in $(BUILD)/configure.log" >&2; exit 1; }

build: configure
	@cmake --build $(BUILD)

run: build
	@cd $(BUILD)/app && ./rerozivevo

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
	@scripts/check-format.sh

format: setup
	@scripts/check-format.sh --fix

format-check: setup
	@scripts/check-format.sh

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tests/support/screen_1920x1080.json "$$b"; done; true

# The soak's program folders live in memory where the machine has it: each game saves the
# settings with a flush to disk, which would otherwise set the pace.
soak: build
	@TMPDIR=$$( [ -w /dev/shm ] && echo /dev/shm || echo "$${TMPDIR:-/tmp}" ) \
	  QT_QPA_PLATFORM=offscreen QT_AUDIO_BACKEND=none $(BUILD)/tests/games/soak_random_use

# The package needs the content, so it is made in a build folder that has it (the default).
package: build
	@cmake --build $(BUILD) --target package

package-check: package
	@packaging/check-package.sh $(BUILD)

# The program drawn by Qt on a virtual X server, as on a desktop; it needs the content too.
# pngquant keeps each picture small enough for the README and the software centres.
screenshots: build
	@cmake --build $(BUILD) --target rz-screenshots
	@xvfb-run -a -s "-screen 0 1920x1440x24" $(BUILD)/packaging/rz-screenshots --data $(BUILD)/app --out docs/screenshots --scale $(SCALE)
	@pngquant --force --skip-if-larger --strip --ext .png docs/screenshots/*.png

fuzz: setup
	@fuzz/run.sh

clean:
	rm -rf $(BUILD)
