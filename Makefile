# `make run` builds only the program and runs the example wing; `make test` builds and runs every
# test, also under AddressSanitizer and UndefinedBehaviorSanitizer; `make bench` the benchmarks.
# WERROR=ON (CI) turns the compiler's warnings into errors.
JOBS ?= $(shell nproc)
WERROR ?= OFF
BUILD = build
ASAN = build-asan
BENCH = build-bench

.PHONY: all program run test bench bench-build golden fuzz fuzz-build fuzz-smoke clean

# The program alone: CMake and a C++ compiler are all it needs. The tests stay in build/ when
# `make all` or `make test` configured them there, but are not built for a run.
program:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DZCP_WERROR=$(WERROR) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target zephyrcanopus

run: program
	rm -rf $(BUILD)/example && mkdir -p $(BUILD)/example
	cp examples/wing/* $(BUILD)/example/
	cd $(BUILD)/example && ../zephyrcanopus
	@ls -l $(BUILD)/example/zephyrcanopus.dxf $(BUILD)/example/zcp-3d.dxf $(BUILD)/example/zcp-out.txt $(BUILD)/example/lines.txt

# The program and every test program.
all:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DZCP_TESTS=ON -DZCP_WERROR=$(WERROR) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

test: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DZCP_SANITIZE=ON -DZCP_TESTS=ON -DZCP_WERROR=$(WERROR) >/dev/null
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ctest --output-on-failure -j $(JOBS)

bench-build:
	cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DZCP_BENCH=ON -DZCP_WERROR=$(WERROR) >/dev/null
	cmake --build $(BENCH) -j $(JOBS) --target zcp_bench

bench: bench-build
	./$(BENCH)/zcp_bench

# The fuzz target (clang, libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer), built apart
# from the program in build-fuzz/. `make fuzz` runs FUZZ_RUNS inputs (10^6) in FUZZ_JOBS processes,
# each input bounded to 10 s (a wing of the example's size runs up to 1.8 s under the sanitizers, more
# on a loaded machine), and fails when it found anything: the inputs that crash, hang, leak or
# trip a sanitizer land in build-fuzz/findings/. `make fuzz-smoke` runs it for FUZZ_SECONDS (CI).
FUZZ = build-fuzz
FUZZ_RUNS ?= 1000000
FUZZ_JOBS ?= 4
FUZZ_SECONDS ?= 30
FUZZ_DIR = $(abspath $(FUZZ))
FUZZ_FLAGS = -timeout=10 -max_len=65536 -rss_limit_mb=2048 -ignore_crashes=1 -ignore_timeouts=1 \
	-ignore_ooms=1 -artifact_prefix=$(FUZZ_DIR)/findings/
FUZZ_RUN = ZCP_FUZZ_DIR=$(FUZZ_DIR)/scratch $(FUZZ_DIR)/zcp_fuzz $(FUZZ_FLAGS) -fork=$(FUZZ_JOBS)
FUZZ_CHECK = n=$$(ls $(FUZZ)/findings | wc -l); echo "fuzz findings: $$n (in $(FUZZ)/findings)"; [ $$n -eq 0 ]

fuzz-build:
	cmake -S fuzz -B $(FUZZ) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None -DZCP_WERROR=$(WERROR) >/dev/null
	cmake --build $(FUZZ) -j $(JOBS)
	rm -rf $(FUZZ)/seeds $(FUZZ)/scratch && fuzz/seeds.sh $(FUZZ)/seeds
	mkdir -p $(FUZZ)/corpus $(FUZZ)/findings $(FUZZ)/scratch

fuzz: fuzz-build
	$(FUZZ_RUN) -runs=$(FUZZ_RUNS) $(FUZZ_DIR)/corpus $(FUZZ_DIR)/seeds
	@$(FUZZ_CHECK)

fuzz-smoke: fuzz-build
	$(FUZZ_RUN) -max_total_time=$(FUZZ_SECONDS) $(FUZZ_DIR)/corpus $(FUZZ_DIR)/seeds
	@$(FUZZ_CHECK)

# Writes the golden lists of the example and the fixtures anew (after checking the plans by eye).
golden:
	cmake -S . -B build-golden -DCMAKE_BUILD_TYPE=Release -DUPDATE_GOLDEN=ON -DZCP_WERROR=$(WERROR) >/dev/null
	cmake --build build-golden -j $(JOBS) --target zephyrcanopus zcp_with_cpus
	cd build-golden && ctest -R '^golden_' --output-on-failure

clean:
	rm -rf $(BUILD) $(ASAN) $(BENCH) build-golden $(FUZZ)
