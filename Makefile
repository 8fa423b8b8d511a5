# make run  - install what is missing, build the program and the list renderer (the build's log goes
#             to $(BUILD)/build-run.log), compute the sample position FILE_ID into run/TV01_NN/,
#             write its output list, render it to PDF and the plot file to SVG
# make test - install what is missing, build, run every test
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

.PHONY: all setup build run bench test asan fuzz fuzz-regress clean

all: build

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# The run needs the program and the renderer of its list and plot file, nothing else; the build's
# lines go to a log of their own. A failed build shows its error lines (with a parallel build they
# need not be the last ones), or the log's end when it has none.
RUN_TARGETS = typverb_im olirender
RUN_LOG = $(BUILD)/build-run.log

run: setup
	@mkdir -p $(BUILD)
	@{ cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo && \
	   cmake --build $(BUILD) -j $(JOBS) --target $(RUN_TARGETS); } >$(RUN_LOG) 2>&1 || \
	 { grep -E -A4 -m 20 '(error|Error)[: ]|undefined reference' $(RUN_LOG) || tail -n 40 $(RUN_LOG); \
	   echo "make run: the build failed; its whole log is $(RUN_LOG)" >&2; exit 1; }
	@FILE_ID=$(FILE_ID) bash scripts/run-sample.sh $(BUILD)

bench: build
	@$(BUILD)/tools/typvbench/typvbench data $(BUILD)/app/typverb_im/typverb_im

# The unit tests and every fuzz target once over its committed corpus (a regression run, no fuzzing,
# built with the ordinary compiler); `make fuzz-regress` runs the same corpora through the libFuzzer build.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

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
