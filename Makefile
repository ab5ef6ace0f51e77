# A thin layer over CMake. `make run` builds and starts VESK; `make test`
# builds and runs every test. Each target first checks for the Debian
# packages it needs and installs the missing ones (scripts/packages.sh).
# Build directories: the programs alone in RelWithDebInfo (run); everything
# in RelWithDebInfo (build, test, bench, storm);
# the tests under the sanitizers; everything in Release (test-release); the
# programs and the library alone in Release (programs, install); the same for
# the Debian packages (deb); the Python module.
BUILD          ?= build
RUN_BUILD      ?= build-run
ASAN_BUILD     ?= build-asan
RELEASE_BUILD  ?= build-release
PROGRAMS_BUILD ?= build-programs
DEB_BUILD      ?= build-deb
PYTHON_BUILD   ?= build-python
# The page: em++'s build tree in $(WEB_BUILD)/cmake, the site in $(WEB_BUILD)/site.
WEB_BUILD      ?= build-web
WEB_PORT       ?= 8000
# Debian's python3, which has python3-selenium, before any other on the PATH.
WEB_PYTHON     ?= $(if $(wildcard /usr/bin/python3),/usr/bin/python3,python3)
JOBS           ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX         ?= /usr/local
DESTDIR        ?=
CMAKE_ARGS     ?=
# WERROR=1: warnings are errors (CI sets it). The main build directory takes
# it when it is first configured, the others on every run.
WERROR         ?=

STORM_SEEDS ?= 256
STORM_KEYS  ?= 200000

PACKAGES      := bash scripts/packages.sh
# Ninja where it is installed, looked for when the recipe runs (the package
# check may just have installed it) and only for a new build directory, whose
# generator cannot change later.
generator = $$(test -f $(1)/CMakeCache.txt || { command -v ninja >/dev/null && echo -G Ninja; })
WARNINGS      := -DCMAKE_COMPILE_WARNING_AS_ERROR=$(if $(filter 1 ON on yes,$(WERROR)),ON,OFF)
PROGRAMS_ONLY := -DCMAKE_BUILD_TYPE=Release -DVESK_TESTS=OFF -DVESK_BENCH=OFF
# The main build directory is configured once; CMake reconfigures it itself
# when a CMakeLists.txt changes.
CONFIGURE := test -f $(BUILD)/CMakeCache.txt || \
  cmake -S . -B $(BUILD) $(call generator,$(BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESK_PYTHON=ON $(WARNINGS) $(CMAKE_ARGS)
TSAN_BUILD ?= build-tsan

.PHONY: all build run test test-sanitize test-thread test-release bench bench-engine bench-batch bench-convert storm programs \
        install deb abi-check deb-chroot python bench-python bench-calendars \
        test-arm64 web serve test-web bench-web clean

all: build

# A build directory with the tests in it looks for their libraries when it is
# configured, so even `make run` needs them.
build:
	@$(PACKAGES) build tests python
	@$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)

# Only what building and running the program needs: no test libraries.
run:
	@$(PACKAGES) build
	@test -f $(RUN_BUILD)/CMakeCache.txt || \
	  cmake -S . -B $(RUN_BUILD) $(call generator,$(RUN_BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DVESK_TESTS=OFF -DVESK_BENCH=OFF $(WARNINGS) $(CMAKE_ARGS)
	cmake --build $(RUN_BUILD) -j $(JOBS) --target vesk
	./$(RUN_BUILD)/vesk $(ARGS)

test:
	@$(PACKAGES) build tests e2e x11 python
	@$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer; the
# full-range sweeps take every seventh day there.
test-sanitize:
	@$(PACKAGES) build tests e2e python
	cmake -S . -B $(ASAN_BUILD) $(call generator,$(ASAN_BUILD)) -DCMAKE_BUILD_TYPE=Debug -DVESK_SANITIZE=ON -DVESK_PYTHON=ON -DVESK_BENCH=OFF $(WARNINGS) $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	VESK_SWEEP_STEP=7 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The library's conversions from many threads at once under ThreadSanitizer.
test-thread:
	@$(PACKAGES) build tests
	cmake -S . -B $(TSAN_BUILD) $(call generator,$(TSAN_BUILD)) -DCMAKE_BUILD_TYPE=Debug -DVESK_SANITIZE_THREAD=ON -DVESK_BENCH=OFF $(WARNINGS) $(CMAKE_ARGS)
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target test_engine
	TSAN_OPTIONS=halt_on_error=1 ./$(TSAN_BUILD)/test_engine --gtest_filter='PublicInterface.Threads*'

# Everything in a Release build (what optimisation may change, warnings
# included), and every test on it.
test-release:
	@$(PACKAGES) build tests e2e
	cmake -S . -B $(RELEASE_BUILD) $(call generator,$(RELEASE_BUILD)) -DCMAKE_BUILD_TYPE=Release $(WARNINGS) $(CMAKE_ARGS)
	cmake --build $(RELEASE_BUILD) -j $(JOBS)
	ctest --test-dir $(RELEASE_BUILD) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b; done

# The conversions beside their peers and ICU in Release, the benchmarks
# interleaved, medians of BENCH_REPS repetitions.
BENCH_REPS ?= 21
bench-engine:
	@$(PACKAGES) build tests
	cmake -S . -B $(RELEASE_BUILD) $(call generator,$(RELEASE_BUILD)) -DCMAKE_BUILD_TYPE=Release $(WARNINGS) $(CMAKE_ARGS)
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target bench_engine
	./$(RELEASE_BUILD)/bench_engine --benchmark_enable_random_interleaving=true \
	  --benchmark_repetitions=$(BENCH_REPS) --benchmark_report_aggregates_only=true $(BENCH_ARGS)

# VESK beside its same-work and bare peers, and the batch kernels beside the
# per-call loop and their copy floor on 4096, 10^6 and 10^7 days: ratios of
# paired, interleaved rounds pinned to core BENCH_CPU, in Release.
BENCH_CPU    ?= 6
BENCH_ROUNDS ?= 9
bench-batch:
	@$(PACKAGES) build tests
	cmake -S . -B $(RELEASE_BUILD) $(call generator,$(RELEASE_BUILD)) -DCMAKE_BUILD_TYPE=Release $(WARNINGS) $(CMAKE_ARGS)
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target bench_engine bench_batch
	python3 bench/paired_rounds.py engine $(RELEASE_BUILD) --cpu $(BENCH_CPU) --rounds $(BENCH_ROUNDS)
	python3 bench/paired_rounds.py batch $(RELEASE_BUILD) --cpu $(BENCH_CPU) --rounds $(BENCH_ROUNDS)

# The calendars of the library only beside ICU on the same days, and their
# tabled astronomical variants' times.
bench-calendars:
	@$(PACKAGES) build tests
	cmake -S . -B $(RELEASE_BUILD) $(call generator,$(RELEASE_BUILD)) -DCMAKE_BUILD_TYPE=Release $(WARNINGS) $(CMAKE_ARGS)
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target bench_engine
	python3 bench/paired_rounds.py calendars $(RELEASE_BUILD) --cpu $(BENCH_CPU) --rounds $(BENCH_ROUNDS)

# vesk-convert's formats beside a minimal loop that writes the same bytes,
# and its CSV and JSON of every calendar beside writing their bytes to a
# file: best of BENCH_ROUNDS paired rounds pinned to core BENCH_CPU, in
# Release, over CONVERT_DAYS days.
CONVERT_DAYS ?= 1000000
bench-convert:
	@$(PACKAGES) build tests
	cmake -S . -B $(RELEASE_BUILD) $(call generator,$(RELEASE_BUILD)) -DCMAKE_BUILD_TYPE=Release $(WARNINGS) $(CMAKE_ARGS)
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target vesk-convert convert_floor
	bash bench/convert_rounds.sh $(RELEASE_BUILD) --days $(CONVERT_DAYS) --cpu $(BENCH_CPU) --rounds $(BENCH_ROUNDS)

# A long key storm: STORM_SEEDS seeds of STORM_KEYS random keys each.
storm: build
	VESK_STORM_SEEDS=$(STORM_SEEDS) VESK_STORM_KEYS=$(STORM_KEYS) \
	  ./$(BUILD)/test_robust --gtest_filter='KeyStorm.*'

# The programs and the library without the tests: no GoogleTest, Google
# Benchmark or ICU needed. Configured on every run, so that PREFIX is always
# the one given. The Python package comes along wherever Python's headers
# and pybind11 are installed (scripts/python-module.sh says which).
programs:
	@$(PACKAGES) build
	cmake -S . -B $(PROGRAMS_BUILD) $(call generator,$(PROGRAMS_BUILD)) $(PROGRAMS_ONLY) -DCMAKE_INSTALL_PREFIX=$(PREFIX) $$(bash scripts/python-module.sh) $(WARNINGS) $(CMAKE_ARGS)
	cmake --build $(PROGRAMS_BUILD) -j $(JOBS)

install: programs
	DESTDIR="$(DESTDIR)" cmake --install $(PROGRAMS_BUILD) --prefix $(PREFIX)
	@grep -q '^VESK_PYTHON:BOOL=ON' $(PROGRAMS_BUILD)/CMakeCache.txt \
	  && echo "Installed the Python package vesk under $(DESTDIR)$(PREFIX)" \
	  || echo "The Python package was left out (scripts/python-module.sh says why)"
	@if [ -f $(WEB_BUILD)/site/index.html ]; then \
	  echo "-- Installing the page (make web) into $(DESTDIR)$(PREFIX)/share/vesk/web"; \
	  install -d "$(DESTDIR)$(PREFIX)/share/vesk/web" && \
	  install -m 644 $(WEB_BUILD)/site/* "$(DESTDIR)$(PREFIX)/share/vesk/web/"; \
	fi

# The Debian packages (debian/): libvesk1, libvesk-dev, vesk and python3-vesk,
# built by dpkg-buildpackage from a copy of the tree in $(DEB_BUILD)/src (it
# writes beside the tree), and checked by lintian, which must say nothing.
VERSION = $(shell grep -m1 -o 'vesk VERSION [0-9.]*' CMakeLists.txt | cut -d' ' -f3)
deb:
	@$(PACKAGES) build package
	@test "$$(dpkg-parsechangelog -S Version | sed 's/-[^-]*$$//')" = "$(VERSION)" || \
	  { echo "debian/changelog is not at version $(VERSION)" >&2; exit 1; }
	rm -rf $(DEB_BUILD) && mkdir -p $(DEB_BUILD)/src/vesk-$(VERSION)
	git ls-files -z --cached --others --exclude-standard | \
	  grep -zv '^build' | xargs -0 cp --parents -t $(DEB_BUILD)/src/vesk-$(VERSION)
	cd $(DEB_BUILD)/src/vesk-$(VERSION) && dpkg-buildpackage -b -us -uc -j$(JOBS)
	mv $(DEB_BUILD)/src/*.*deb $(DEB_BUILD)/src/*.changes $(DEB_BUILD)/src/*.buildinfo $(DEB_BUILD)/
	lintian -I -E --pedantic --fail-on error,warning,info,pedantic $(DEB_BUILD)/*.changes | \
	  tee $(DEB_BUILD)/lintian.log
	@test ! -s $(DEB_BUILD)/lintian.log || { echo "lintian is not silent" >&2; exit 1; }
	@ls $(DEB_BUILD)/*.deb

# The library's ABI against 1.2.0 (scripts/abi-check.sh): abidiff, and a
# program built against 1.2.0 run on the new library.
ABI_BUILD ?= build-abi
abi-check:
	@$(PACKAGES) build abi
	cmake -S . -B $(ABI_BUILD) $(call generator,$(ABI_BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVESK_TESTS=OFF -DVESK_BENCH=OFF -DVESK_PROGRAMS=OFF -DVESK_CONVERT=OFF $(WARNINGS) $(CMAKE_ARGS)
	cmake --build $(ABI_BUILD) -j $(JOBS) --target vesk_shared
	JOBS=$(JOBS) bash scripts/abi-check.sh $(ABI_BUILD)

# The packages of `make deb` installed, run and purged in a clean root
# (root only; debootstrap from the machine's mirror, kept in $(CHROOT_BASE)).
CHROOT_BASE ?= build-chroot/base
deb-chroot:
	@$(PACKAGES) chroot
	bash scripts/chroot-check.sh $(DEB_BUILD) $(CHROOT_BASE)

# The Python package's speed beside convertdate and numpy, and the Dask
# recipe on DASK_ROWS rows (10^7 by default; DASK_ROWS=0 leaves it out).
DASK_ROWS    ?= 10000000
DASK_WORKERS ?= 4
bench-python: python
	PYTHONPATH=$(PYTHON_BUILD)/python /usr/bin/python3 python/bench_vesk.py \
	  --dask-rows $(DASK_ROWS) --dask-workers $(DASK_WORKERS) $(BENCH_ARGS)

python:
	@$(PACKAGES) build tests python
	cmake -S . -B $(PYTHON_BUILD) $(call generator,$(PYTHON_BUILD)) -DCMAKE_BUILD_TYPE=Release -DVESK_PYTHON=ON -DVESK_BENCH=OFF $(WARNINGS) $(CMAKE_ARGS)
	cmake --build $(PYTHON_BUILD) -j $(JOBS) --target vesk_python vesk_python_probe
	ctest --test-dir $(PYTHON_BUILD) -R '^python_' --output-on-failure

# The library, the converter and the page's glue compiled by em++ into one
# script with the WebAssembly inside it, and the static site beside it.
# Debian's emscripten runs its JavaScript tools with the node on the PATH,
# which finds Debian's node modules (acorn) only through NODE_PATH. -Wno-dev
# silences CMake's note that emscripten builds the shared library static.
WEB_ENV := NODE_PATH=$${NODE_PATH:+$$NODE_PATH:}/usr/share/nodejs
web:
	@$(PACKAGES) build web
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD)/cmake $(call generator,$(WEB_BUILD)/cmake) -Wno-dev \
	  -DCMAKE_BUILD_TYPE=MinSizeRel -DVESK_TESTS=OFF -DVESK_BENCH=OFF -DVESK_PROGRAMS=OFF \
	  -DVESK_CONVERT=ON -DVESK_INSTALL=OFF -DVESK_PYTHON=OFF \
	  -DVESK_WEB_SITE=$(abspath $(WEB_BUILD))/site $(WARNINGS) $(CMAKE_ARGS)
	$(WEB_ENV) cmake --build $(WEB_BUILD)/cmake -j $(JOBS) --target vesk_site
	@du -cb $(WEB_BUILD)/site/* | tail -n 1 | awk '{ printf "The page: %d bytes in $(WEB_BUILD)/site\n", $$1 }'

# The site on http://127.0.0.1:$(WEB_PORT)/, this machine only.
serve: web
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/site

# The ES module against the C++ library in Node, then the page in headless
# Chromium (skipped, and said so, where Chromium or its driver is missing).
WEB_SAMPLE ?= 1200
test-web: web
	@$(PACKAGES) build tests python
	@$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target vesk-convert
	node tests/web/module_test.mjs $(WEB_BUILD)/site $(BUILD)/vesk-convert $(WEB_SAMPLE)
	WEB_SAMPLE=$(WEB_SAMPLE) $(WEB_PYTHON) tests/web/browser_test.py $(WEB_BUILD)/site $(BUILD)/vesk-convert \
	  $(WEB_BUILD)/screenshots

# First render and the recomputed screen of a keystroke in headless Chromium,
# medians of WEB_LOADS loads and WEB_KEYS keystrokes.
WEB_LOADS ?= 30
WEB_KEYS  ?= 2000
bench-web: web
	$(WEB_PYTHON) bench/web/bench_web.py $(WEB_BUILD)/site $(WEB_LOADS) $(WEB_KEYS)

test-arm64:
	JOBS=$(JOBS) bash tools/test-arm64.sh

clean:
	rm -rf $(BUILD) $(RUN_BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(RELEASE_BUILD) $(PROGRAMS_BUILD) $(DEB_BUILD) $(PYTHON_BUILD) $(ABI_BUILD) build-chroot build-arm64 $(WEB_BUILD)
