# The two everyday commands: `make run` and `make test` (plus `make package`, `make bench`,
# `make load` and `make fuzz`).
# Each installs what is missing, builds and then runs.

BUILD_DIR       ?= build
TEST_BUILD_DIR  ?= build-test
BENCH_BUILD_DIR ?= build-bench
FUZZ_BUILD_DIR  ?= build-fuzz
PACKAGE_BUILD_DIR ?= build-package
# Seconds each fuzz target runs, and which targets run.
FUZZ_SECONDS    ?= 30
FUZZ_TARGETS    ?= numbervalue timefields updateanswer timesheet openstep
JOBS            ?= $(shell nproc)
PREFIX          ?= /usr/local

# The HTML viewer's engine refuses to start as root with its sandbox on.
ROOT_ENV := $(if $(filter 0,$(shell id -u)),QTWEBENGINE_DISABLE_SANDBOX=1,)

.PHONY: all deps build run install package test bench load fuzz clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quorvel

run: build
	$(ROOT_ENV) $(BUILD_DIR)/bin/quorvel

# Program, images, guide, viewer module, desktop entry and icon under $(PREFIX).
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package, quorvel_<version>_<arch>.deb, here in the top folder.
package: deps
	cmake -S . -B $(PACKAGE_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(PACKAGE_BUILD_DIR) -j $(JOBS)
	rm -f $(PACKAGE_BUILD_DIR)/quorvel_*.deb
	cd $(PACKAGE_BUILD_DIR) && cpack
	rm -f quorvel_*.deb
	cp $(PACKAGE_BUILD_DIR)/quorvel_*.deb .

# The package is built first: one of the tests takes it apart.
test: deps package
	cmake -S . -B $(TEST_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_TESTS=ON -DQUORVEL_SANITIZE=ON
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)
	cd $(TEST_BUILD_DIR) && $(ROOT_ENV) ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BENCH=ON
	cmake --build $(BENCH_BUILD_DIR) -j $(JOBS)
	$(BENCH_BUILD_DIR)/bin/quorvel-bench

# Many terminals on one PostgreSQL server and on one data file: the default series of runs,
# with figures and the checks of the tables after each; fails when a check fails.
load: deps
	cmake -S . -B $(BENCH_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BENCH=ON
	cmake --build $(BENCH_BUILD_DIR) -j $(JOBS) --target quorvel-bench
	$(BENCH_BUILD_DIR)/bin/quorvel-bench --load-series

# Needs clang, so it is apart from `make test`.
fuzz:
	@scripts/install-fuzz-deps
	cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	fuzz/run-fuzzers $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR) $(BENCH_BUILD_DIR) $(FUZZ_BUILD_DIR) $(PACKAGE_BUILD_DIR) quorvel_*.deb
