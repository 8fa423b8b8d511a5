# make run  - check that sample FILE_ID exists, install what is missing, build the program and the
#             list renderer (the build's log goes to $(BUILD)/build-run.log, the terminal shows its
#             progress), compute the sample position FILE_ID into run/TV01_NN/, write its output
#             list, render it to PDF and the plot file to SVG
# make window - check the sample, install what is missing, build the program and its window module
#             (progress as above), open the program's sheet in a window on a copy of sample FILE_ID
#             in run/TV01_NN/
# make test - install what is missing, build (progress as above), run every test (progress, failures and
#             the summary on the terminal, the whole output in $(BUILD)/test.log)
# make asan - the same tests under AddressSanitizer and UndefinedBehaviorSanitizer
# make fuzz - fuzz every file reader for FUZZ_SECONDS (default 60) each, in parallel (FUZZ_JOBS at once, 0: all)
# make bench - timings of the typed-connection program (joints, whole refresh runs, search), each
#             printed with its target
BUILD ?= build
FILE_ID ?= 1
JOBS  ?= $(shell nproc)
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 0

.PHONY: all setup build run window bench test asan fuzz fuzz-regress clean

all: build

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# The run needs the program and the renderer of its list and plot file, nothing else; the window
# needs the program and its window module. The sample is checked before anything is installed or
# built; the build's lines go to a log of their own ($(BUILD)/build-run.log) and the terminal
# shows its progress.
RUN_TARGETS = typverb_im olirender

run:
	@FILE_ID=$(FILE_ID) bash scripts/run-sample.sh --check
	@bash scripts/setup.sh
	@bash scripts/build-progress.sh $(BUILD) $(JOBS) $(RUN_TARGETS)
	@FILE_ID=$(FILE_ID) bash scripts/run-sample.sh $(BUILD)

window:
	@FILE_ID=$(FILE_ID) bash scripts/run-sample.sh --check-window
	@bash scripts/setup.sh
	@bash scripts/build-progress.sh $(BUILD) $(JOBS) typverb_im window
	@FILE_ID=$(FILE_ID) bash scripts/run-sample.sh --window $(BUILD)

bench: build
	@$(BUILD)/tools/typvbench/typvbench data $(BUILD)/app/typverb_im/typverb_im

# The unit tests and every fuzz target once over its committed corpus (a regression run, no fuzzing,
# built with the ordinary compiler); `make fuzz-regress` runs the same corpora through the libFuzzer build.
# The terminal shows the build's and the tests' progress, failures and the summary; the build's
# lines go to $(BUILD)/build-run.log, the tests' output to $(BUILD)/test.log.
test: setup
	@bash scripts/build-progress.sh $(BUILD) $(JOBS) all
	@bash scripts/run-tests.sh $(BUILD) $(JOBS)

fuzz-regress: setup
	@JOBS=$(JOBS) bash scripts/fuzz.sh build $(FUZZ_BUILD)
	@bash scripts/fuzz.sh regress $(FUZZ_BUILD)

fuzz: setup
	@JOBS=$(JOBS) bash scripts/fuzz.sh build $(FUZZ_BUILD)
	@FUZZ_JOBS=$(FUZZ_JOBS) bash scripts/fuzz.sh run $(FUZZ_BUILD) $(FUZZ_SECONDS)

asan: setup
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON >/dev/null
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(FUZZ_BUILD) run fuzz-findings
