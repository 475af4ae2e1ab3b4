# The two set-up commands of the README, plus a few developer shortcuts.
# Everything builds with CMake presets into build/<preset>.

.PHONY: run test test-asan check deps build-debug build-asan build-release bench screenshot format translations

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

# Build and run the whole test suite (debug build, offscreen; needs no display).
test: deps build-debug
	ctest --preset debug

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps build-asan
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
	./build/bench/bench/bench_local_store
	./build/bench/bench/bench_document_pdf
	bench/start_ratio.sh build/bench

# make screenshot OUT=shot.png
OUT ?= screenshot.png
screenshot: build-debug
	./build/debug/src/ostrelo --screenshot $(OUT)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Collect new texts from the sources into l10n/*.ts (then translate them there).
translations: build-debug
	cmake --build --preset debug --target update_translations
