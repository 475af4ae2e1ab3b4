# The two set-up commands of the README, plus a few developer shortcuts.
# Everything builds with CMake presets into build/<preset>.

.PHONY: run test check deps build-debug build-asan build-release bench screenshot format translations

deps:
	bash scripts/install-deps.sh

build-debug:
	cmake --preset debug
	cmake --build --preset debug

build-asan:
	cmake --preset asan
	cmake --build --preset asan

build-release:
	cmake --preset release
	cmake --build --preset release

# Build and start the application (local backend with demo data).
run: deps build-release
	./build/release/src/ostrelo

# Build and run the whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer
# (one build: everything the plain suite checks, plus memory and undefined behaviour).
# Offscreen; needs no display. `make check` runs the same tests without the sanitizers.
test: deps build-asan
	ctest --preset asan

# The plain suite only (quick loop while developing).
check: build-debug
	ctest --preset debug

bench:
	cmake --preset bench
	cmake --build --preset bench
	./build/bench/bench/bench_in_memory_table
	./build/bench/bench/bench_formatting
	./build/bench/bench/bench_value_list_model
	./build/bench/bench/bench_entry_totals
	./build/bench/bench/bench_photo_preparation
	./build/bench/bench/bench_site_log
	./build/bench/bench/bench_month_overview
	./build/bench/bench/bench_remote_entries

# make screenshot OUT=shot.png
OUT ?= screenshot.png
screenshot: build-debug
	./build/debug/src/ostrelo --screenshot $(OUT)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Collect new texts from the sources into l10n/*.ts (then translate them there).
translations: build-debug
	cmake --build --preset debug --target update_translations
