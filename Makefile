# Run every command from the clone's top folder (where this file lies).
# make run  - check that sample FILE_ID exists, install what is missing, build the program and the
#             list renderer (the build's log goes to $(BUILD)/build-run.log, the terminal shows its
#             progress), compute the sample position FILE_ID into run/TV01_NN/, write its output
#             list, render it to PDF and the plot file to SVG
# make run POSITION=FOLDER/TV01_NN.INP - the same for a position of one's own, in its folder
# make window - check the sample, install what is missing, build the program, its window module and
#             the list renderer, which reads the title file (progress as above), open the program's
#             sheet in a window on a copy of sample FILE_ID in run/TV01_NN/ (or on POSITION)
# make test - install what is missing, build (progress as above), run every test (progress, failures and
#             the summary on the terminal, the whole output in $(BUILD)/test.log)
# make asan - the same tests under AddressSanitizer and UndefinedBehaviorSanitizer
# make fuzz - fuzz every file reader for FUZZ_SECONDS (default 60) each, in parallel (FUZZ_JOBS at once, 0: all)
# make bench - timings of the typed-connection program (joints, whole refresh runs, search), each
#             printed with its target; BENCH_BEFORE=PROGRAM (an earlier build's typverb_im) compares
#             every timing with that build as a ratio of processor times, both run in turn
BUILD ?= build
FILE_ID ?= 1
JOBS  ?= $(shell nproc)
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 0
# The scripts take these from the environment, so that a folder or file name with blanks reaches
# them whole: the recipes hand no name to the shell as text.
export BUILD JOBS FILE_ID POSITION FUZZ_BUILD FUZZ_SECONDS FUZZ_JOBS BENCH_BEFORE

.PHONY: all setup build run window bench test asan fuzz fuzz-regress clean \
        locked-build locked-run locked-window locked-test

all: build

setup:
	@bash scripts/setup.sh

# One make at a time in $(BUILD): a second one (make run while make test builds) waits until the
# first has ended, and says so, instead of cutting the first one's log short and compiling the
# same objects beside it. The steps that build into $(BUILD) or run the tests there are the
# targets locked-*, which make runs under the lock (scripts/build-lock.sh).
LOCKED = bash scripts/build-lock.sh "$$BUILD" $(MAKE) --no-print-directory

build: setup
	@$(LOCKED) locked-build

locked-build:
	cmake -S . -B "$$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build "$$BUILD" -j "$$JOBS"

# The run needs the program and the renderer of its list and plot file, nothing else; the window
# needs the program, its window module and the renderer (which reads the position's title file for
# what the script says). The sample is checked before anything is installed or built; the build's
# lines go to a log of their own ($(BUILD)/build-run.log) and the terminal
# shows its progress. The window itself runs after the lock is given back: a session may last
# hours.
RUN_TARGETS = typverb_im olirender

run:
	@bash scripts/run-sample.sh --check
	@bash scripts/setup.sh
	@$(LOCKED) locked-run

locked-run:
	@bash scripts/build-progress.sh "$$BUILD" "$$JOBS" $(RUN_TARGETS)
	@bash scripts/run-sample.sh "$$BUILD"

window:
	@bash scripts/run-sample.sh --check-window
	@bash scripts/setup.sh
	@$(LOCKED) locked-window
	@bash scripts/run-sample.sh --window "$$BUILD"

locked-window:
	@bash scripts/build-progress.sh "$$BUILD" "$$JOBS" typverb_im window olirender

bench: build
	@"$$BUILD/tools/typvbench/typvbench" data "$$BUILD/app/typverb_im/typverb_im" $${BENCH_BEFORE:+"$$BENCH_BEFORE"}

# The unit tests and every fuzz target once over its committed corpus (a regression run, no fuzzing,
# built with the ordinary compiler); `make fuzz-regress` runs the same corpora through the libFuzzer build.
# The terminal shows the build's and the tests' progress, failures and the summary; the build's
# lines go to $(BUILD)/build-run.log, the tests' output to $(BUILD)/test.log.
test: setup
	@$(LOCKED) locked-test

locked-test:
	@bash scripts/build-progress.sh "$$BUILD" "$$JOBS" all
	@bash scripts/run-tests.sh "$$BUILD" "$$JOBS"

fuzz-regress: setup
	@bash scripts/fuzz.sh build "$$FUZZ_BUILD"
	@bash scripts/fuzz.sh regress "$$FUZZ_BUILD"

fuzz: setup
	@bash scripts/fuzz.sh build "$$FUZZ_BUILD"
	@bash scripts/fuzz.sh run "$$FUZZ_BUILD" "$$FUZZ_SECONDS"

asan: setup
	cmake -S . -B "$$BUILD-asan" -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON >/dev/null
	cmake --build "$$BUILD-asan" -j "$$JOBS"
	cd "$$BUILD-asan" && ctest --output-on-failure -j "$$JOBS"

clean:
	rm -rf "$$BUILD" "$$BUILD-asan" "$$FUZZ_BUILD" run fuzz-findings
