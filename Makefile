# Flipper Cricket. `make play` and `make test` do all the set-up on a fresh
# Debian machine: packages, configure, build.
BUILD ?= build
ASAN_BUILD ?= build-asan
CLANG_BUILD ?= build-clang
FUZZ_SECONDS ?= 30
LSAN_SUPPRESSIONS := LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/lsan-suppressions.txt
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build package coverage format format-check play test test-asan test-clang bench balance screenshots soak serve-feeds fuzz clean

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The Debian package, in $(BUILD).
package: build
	cd $(BUILD) && cpack -G DEB

play: build
	./$(BUILD)/flipper-cricket $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 600

# The same tests built with clang, under AddressSanitizer and
# UndefinedBehaviorSanitizer: the code must lean on neither one compiler nor
# luck. The same build holds the libFuzzer targets (make fuzz), so CI builds
# the game twice, not four times. The leak checker can trip over the software
# GL driver's threads when it stops the process at exit, so the window tests
# run without it (every other check stays on). The long runs of whole
# programs (the kills, the soak, twenty innings of each format) play the same
# code as the shorter ones and run in the plain build; here they would only
# take minutes.
ASAN_SKIP ?= CrashHarness|Soak\.|AutoplayInnings|Balance\.
SAN_CONFIGURE = cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DFC_SANITIZE=ON -DFC_FUZZ=ON -DFC_BUILD_BENCH=OFF $(CMAKE_FLAGS)
test-asan: deps
	$(SAN_CONFIGURE)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 $(LSAN_SUPPRESSIONS) UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) --timeout 900 -LE window -E '$(ASAN_SKIP)'
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) --timeout 900 -L window

# Line and branch coverage of src/ by the tests (GCC and gcovr; the same long
# runs left out as under the sanitizers): a summary here, every file in
# $(COVERAGE_BUILD)/coverage/index.html.
COVERAGE_BUILD ?= build-coverage
coverage: deps
	cmake --preset coverage $(CMAKE_FLAGS)
	cmake --build --preset coverage -j $(JOBS)
	find $(COVERAGE_BUILD) -name '*.gcda' -delete
	ctest --preset coverage -j $(JOBS) -E '$(ASAN_SKIP)'
	mkdir -p $(COVERAGE_BUILD)/coverage
	gcovr -r . --object-directory $(COVERAGE_BUILD) --filter 'src/' -j $(JOBS) \
	  --exclude-unreachable-branches --exclude-throw-branches \
	  --html-details $(COVERAGE_BUILD)/coverage/index.html --print-summary

# The house format (.clang-format) on every C++ file of the repository;
# format-check lists the files it would change and fails if there are any.
FORMAT_FILES = git ls-files '*.cpp' '*.h'
format:
	$(FORMAT_FILES) | xargs clang-format -i
format-check:
	@changed=0; for f in $$($(FORMAT_FILES)); do \
	  clang-format "$$f" | cmp -s - "$$f" || { echo "$$f"; changed=$$((changed + 1)); }; \
	done; echo "format-check: $$changed files would change"; [ $$changed -eq 0 ]

# The tests built with clang and optimised, without the sanitizers.
test-clang: deps
	cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DFC_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	ctest --test-dir $(CLANG_BUILD) --output-on-failure -j $(JOBS) --timeout 600

# A picture of every screen at 540x960, 1280x720 and 360x640, in
# $(BUILD)/screenshots (on a private X server when there is no display).
screenshots: build
	scripts/screenshots $(BUILD)

# One table of every speed, cost and memory figure beside its goal: the
# programs in bench/ and the whole-process figures, pinned to BENCH_CORES
# (the first for one-core figures, the first two for the window's).
BENCH_CORES ?= 2,3
bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benches
	scripts/bench-table --build $(BUILD) --cores $(BENCH_CORES)

# The balance of the tables for human hands: the skill curve (the watching
# player late or imprecise) against every blind rhythm, on every format and
# table, 120 seeded innings a case, chasing 999 and the drawn target, and
# whether the balance goals hold (a benchmark, not a test; CI runs a small
# version). BALANCE_ARGS narrows it, e.g. BALANCE_ARGS="--seeds 1-40".
balance: build
	scripts/balance --binary $(BUILD)/flipper-cricket $(BALANCE_ARGS)

# The sample feeds on 127.0.0.1, for trying the online screens offline; it
# prints the --team-feed and --index-feed options to start the game with.
FEEDS_PORT ?= 8765
serve-feeds: configure
	cmake --build $(BUILD) -j $(JOBS) --target flipper-cricket-feeds fc_feed_pictures
	./$(BUILD)/tools/feed-server/flipper-cricket-feeds --port $(FEEDS_PORT)

# The long reliability runs: 1000 SIGKILLs of a playing copy, and 500 innings
# in one process with the record invariants checked after each.
soak: build
	FC_CRASH_KILLS=1000 FC_SOAK_INNINGS=500 ./$(BUILD)/tests/test_reliability --gtest_filter='CrashHarness.*:Soak.*'

# The libFuzzer targets of fuzz/ (clang), each run FUZZ_SECONDS on a copy of
# its committed corpus; a finding stops the run with the input that caused it.
fuzz: deps
	$(SAN_CONFIGURE)
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target fuzzers
	@for f in $(ASAN_BUILD)/fuzz/fuzz_*; do \
	  [ -f "$$f" ] && [ -x "$$f" ] || continue; \
	  n=$$(basename $$f); work=$$(mktemp -d); log=$$work.log; dict=""; \
	  [ -f fuzz/$$n.dict ] && dict="-dict=fuzz/$$n.dict"; \
	  mkdir -p fuzz/corpus/$$n; echo "== $$n: $(FUZZ_SECONDS) s"; \
	  if ! $$f -max_total_time=$(FUZZ_SECONDS) -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
	      -artifact_prefix=$(ASAN_BUILD)/ $$dict $$work fuzz/corpus/$$n > $$log 2>&1; then \
	    tail -n 60 $$log; echo "fuzz: $$n found a fault (input in $(ASAN_BUILD)/)"; exit 1; \
	  fi; \
	  grep -E "^stat::(number_of_executed_units|new_units_added)" $$log; rm -rf $$work $$log; \
	done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD)
