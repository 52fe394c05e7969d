# A thin front for the CMake presets.
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests bench -name '*.cpp' -o -name '*.h')
CTEST = ctest -j$(JOBS) --output-on-failure --no-tests=error --test-dir

.PHONY: release debug asan run test test-sanitized bench sheets format check-format lint setup clean

release debug asan: %: build/%/build.ninja
	cmake --build build/$@ -j$(JOBS)

build/%/build.ninja: | setup
	cmake --preset $*

setup:
	@tools/setup/install-packages.sh

# Only the game and its assets, so that a first start does not wait for every test.
run: build/release/build.ninja
	cmake --build build/release -j$(JOBS) --target pellbolt
	build/release/pellbolt

test: release
	$(CTEST) build/release

test-sanitized: asan build/tsan/build.ninja
	$(CTEST) build/asan
	cmake --build build/tsan -j$(JOBS) --target core_tests
	build/tsan/core_tests --gtest_filter='ThreadControl*'

bench: release
	cmake --build build/release -j$(JOBS) --target pellbolt-bench
	build/release/pellbolt-bench 2>build/bench.log

sheets: build/debug/build.ninja
	cmake --build build/debug -j$(JOBS) --target pellbolt-sheets
	build/debug/pellbolt-sheets build/sheets $(ONLY)

format: setup
	@clang-format -i $(SOURCES)

check-format: setup
	@clang-format --dry-run --Werror $(SOURCES)

lint: build/debug/build.ninja
	tools/setup/lint.sh $(JOBS)

clean:
	rm -rf build
