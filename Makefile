# make run   installs what is missing, builds, starts Velmora FMT
# make test  installs what is missing, builds, runs the whole test suite
# make bench installs what is missing, builds, prints the speed figures
# make deb   installs what is missing, builds, makes the Debian package here:
#            apt install ./velmora-fmt_*.deb
# make test-asan  the whole suite built with AddressSanitizer and UBSan (build-asan/)
# make fuzz  the three libFuzzer targets, built with clang (build-fuzz/), each run for FUZZ_TIME seconds
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)

# CI (which sets CI=true) builds with warnings as errors.
CMAKE_FLAGS ?= $(if $(filter true 1,$(CI)),-DVM_WERROR=ON)

.PHONY: all deps bench-deps build run test bench deb test-asan fuzz clean

all: build

deps:
	@bash scripts/setup.sh

bench-deps:
	@bash scripts/setup.sh bench

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Without a display the program cannot open its window: say so in one line,
# before anything is installed or built.
ifneq ($(filter run,$(MAKECMDGOALS)),)
ifeq ($(strip $(DISPLAY)$(WAYLAND_DISPLAY)$(QT_QPA_PLATFORM)),)
$(error no display: Velmora FMT needs one; set DISPLAY or run "xvfb-run make run")
endif
endif

run: build
	./$(BUILD)/app/velmora-fmt $(if $(FILE),"$(FILE)")

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Not part of the tests: it prints ratios against floors measured in the same
# run and exits with 1 when a figure misses its target. The window figures
# are taken where the user would wait for them: on the display when there is
# one, else on an X server of its own (xvfb-run), and offscreen, which makes
# no window and no backing store, only when neither is there; the first line
# says which.
bench: bench-deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target velmora-bench
	@if [ -n "$$QT_QPA_PLATFORM" ]; then \
	  echo "bench: on the platform QT_QPA_PLATFORM names ($$QT_QPA_PLATFORM)"; \
	  ./$(BUILD)/bench/velmora-bench; \
	elif [ -n "$$DISPLAY" ]; then \
	  echo "bench: on the display $$DISPLAY"; \
	  QT_QPA_PLATFORM=xcb ./$(BUILD)/bench/velmora-bench; \
	elif command -v xvfb-run >/dev/null 2>&1; then \
	  echo "bench: no display; on an X server of its own (xvfb-run)"; \
	  xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb ./$(BUILD)/bench/velmora-bench; \
	else \
	  echo "bench: no display and no xvfb-run; OFFSCREEN: no window, no backing store, the window figures read low"; \
	  QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/velmora-bench; \
	fi

# The package is made from the build tree (stripped). Older packages are
# removed first, so "apt install ./velmora-fmt_*.deb" finds the one just made.
deb: build
	rm -f $(BUILD)/velmora-fmt_*.deb velmora-fmt_*.deb
	cd $(BUILD) && cpack -G DEB
	cp $(BUILD)/velmora-fmt_*.deb .

# The sanitizers in a build folder of their own, so that the normal build
# stays as it is. Any report fails the test it came from; leaks inside
# libraries of others are listed in tests/lsan.supp.
ASAN_BUILD ?= build-asan
SAN_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS="$(SAN_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SAN_FLAGS)"
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)

# libFuzzer needs clang. Three targets, each run for FUZZ_TIME seconds in
# turn: fuzz_belge (an FMT file), fuzz_notlar (the notes file beside a fixed
# form), fuzz_tarama (a scan of a fixed form: a picture file, or drawing on
# its blank answer sheet). fuzz_NAME grows its corpus in $(FUZZ_BUILD)/korpus/NAME/;
# the seeds of tests/fuzz/corpus/NAME/ are only read. A crash, hang or leak
# leaves its input as $(FUZZ_BUILD)/NAME-crash-* (-timeout-, -leak-, -oom-):
# add it to tests/fuzz/corpus/NAME/ once it is mended.
FUZZ_BUILD ?= build-fuzz
FUZZ_TIME ?= 60
FUZZ_HEDEFLERI := belge notlar tarama
# The longest input of each: an FMT file, a notes file, a scan picture.
FUZZ_UZUNLUK_belge := 4096
FUZZ_UZUNLUK_notlar := 8192
FUZZ_UZUNLUK_tarama := 65536

# One target's run. A finding does not stop the targets after it: the ones
# that found something are named at the end, and make fails.
define fuzzCalistir
	@echo "fuzz: fuzz_$(1) for $(FUZZ_TIME) s"
	@mkdir -p $(FUZZ_BUILD)/korpus/$(1)
	QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  $(FUZZ_BUILD)/tests/fuzz/fuzz_$(1) -max_total_time=$(FUZZ_TIME) -max_len=$(FUZZ_UZUNLUK_$(1)) \
	  -timeout=30 -rss_limit_mb=3072 $(if $(wildcard tests/fuzz/$(1).dict),-dict=tests/fuzz/$(1).dict) \
	  -artifact_prefix=$(FUZZ_BUILD)/$(1)- $(FUZZ_BUILD)/korpus/$(1) tests/fuzz/corpus/$(1) \
	  || echo fuzz_$(1) >> $(FUZZ_BUILD)/bulanlar

endef

fuzz: deps
	@command -v clang++ >/dev/null || { echo "error: make fuzz needs clang: apt-get install clang" >&2; exit 1; }
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_HEDEFLERI))
	@rm -f $(FUZZ_BUILD)/bulanlar
	$(foreach h,$(FUZZ_HEDEFLERI),$(call fuzzCalistir,$(h)))
	@if [ -s $(FUZZ_BUILD)/bulanlar ]; then \
	  echo "fuzz: findings by $$(tr '\n' ' ' < $(FUZZ_BUILD)/bulanlar)(inputs in $(FUZZ_BUILD)/)" >&2; exit 1; fi

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
