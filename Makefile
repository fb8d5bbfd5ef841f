# The README's commands. BUILD_DIR and PRESET pick another build.
PRESET    ?= default
BUILD_DIR ?= build
JOBS      ?= $(shell nproc)
BENCH     ?=

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) -B $(BUILD_DIR) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run-app.sh $(BUILD_DIR)

test: build
	@bash scripts/run-tests.sh $(BUILD_DIR)

bench: build
	@bash scripts/run-bench.sh $(BUILD_DIR) $(BENCH)

clean:
	@rm -rf $(BUILD_DIR)
