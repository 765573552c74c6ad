# The two commands of the README. Each does all set-up: packages, configure, build.
.PHONY: play test deps release debug bench

JOBS ?= $(shell nproc 2>/dev/null || echo 2)

deps:
	@scripts/install-deps

release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

# Plays the game in a window; where there is no display, runs the headless demo instead. Builds the game only.
play: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target slashbound
	@scripts/play build/release/app/slashbound $(ARGS)

# Builds with sanitizers and runs the whole suite in parallel.
test: debug
	@ctest --preset debug -j $(JOBS)

bench: release
	@for b in build/release/bench/bench_*; do $$b; done
