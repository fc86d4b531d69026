# The two commands: `make run` builds the program and runs the example wing; `make test` builds and
# runs every test, also under AddressSanitizer and UndefinedBehaviorSanitizer.
JOBS ?= $(shell nproc)
BUILD = build
ASAN = build-asan

.PHONY: all run test bench golden clean

all:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: all
	rm -rf $(BUILD)/example && mkdir -p $(BUILD)/example
	cp examples/wing/* $(BUILD)/example/
	cd $(BUILD)/example && ../zephyrcanopus
	@ls -l $(BUILD)/example/zephyrcanopus.dxf $(BUILD)/example/zcp-3d.dxf $(BUILD)/example/zcp-out.txt $(BUILD)/example/lines.txt

test: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DZCP_SANITIZE=ON >/dev/null
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ctest --output-on-failure -j $(JOBS)

bench:
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DZCP_BENCH=ON >/dev/null
	cmake --build build-bench -j $(JOBS) --target zcp_bench
	./build-bench/zcp_bench

# Writes the golden lists of the example and the fixtures anew (after checking the plans by eye).
golden:
	cmake -S . -B build-golden -DCMAKE_BUILD_TYPE=Release -DUPDATE_GOLDEN=ON >/dev/null
	cmake --build build-golden -j $(JOBS) --target zephyrcanopus
	cd build-golden && ctest -R '^golden_' --output-on-failure

clean:
	rm -rf $(BUILD) $(ASAN) build-bench build-golden
