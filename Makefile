# Flipper Cricket. `make play` and `make test` do all the set-up on a fresh
# Debian machine: packages, configure, build.
BUILD ?= build
ASAN_BUILD ?= build-asan
CLANG_BUILD ?= build-clang
LSAN_SUPPRESSIONS := LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/lsan-suppressions.txt
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build play test test-asan test-clang bench screenshots clean serve-feeds fuzz

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/flipper-cricket $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 600

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer. The
# leak checker can trip over the software GL driver's threads when it stops
# the process at exit, so the window tests run without it (every other check
# stays on).
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DFC_SANITIZE=ON -DFC_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 $(LSAN_SUPPRESSIONS) UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) --timeout 900 -LE window
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) --timeout 900 -L window

# The tests built with clang as well: the code must not lean on one compiler.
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

# The balance of the tables: every autoplay strategy on every format and
# table, 40 seeded innings a case against a target that is never reached,
# and whether the balance goals hold (a benchmark, not a test).
balance: build
	scripts/balance --binary $(BUILD)/flipper-cricket

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD) $(FUZZ_BUILD)

# The sample feeds on 127.0.0.1, for trying the online screens offline; it
# prints the --team-feed and --index-feed options to start the game with.
FEEDS_PORT ?= 8765
serve-feeds: configure
	cmake --build $(BUILD) -j $(JOBS) --target flipper-cricket-feeds fc_feed_pictures
	./$(BUILD)/tools/feed-server/flipper-cricket-feeds --port $(FEEDS_PORT)

# The fuzz targets under libFuzzer (clang), each for FUZZ_SECONDS, starting
# from its seeds; what they find is kept in $(FUZZ_BUILD)/corpus. The same
# targets run over their seeds in every build (ctest -R _seeds).
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFC_FUZZ=ON \
	  -DFC_WERROR=OFF -DFC_BUILD_TESTS=OFF -DFC_BUILD_BENCH=OFF -DFC_BUILD_WINDOW=OFF $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	mkdir -p $(FUZZ_BUILD)/corpus/feeds $(FUZZ_BUILD)/corpus/store_open
	./$(FUZZ_BUILD)/fuzz/fuzz_feeds -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
	  $(FUZZ_BUILD)/corpus/feeds fuzz/corpus/feeds data/feeds $(FUZZ_BUILD)/feeds/pictures
	./$(FUZZ_BUILD)/fuzz/fuzz_store_open -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
	  $(FUZZ_BUILD)/corpus/store_open fuzz/corpus/store_open
