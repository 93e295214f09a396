# make run   installs what is missing, builds, starts Velmora FMT
# make test  installs what is missing, builds, runs the whole test suite
# make bench installs what is missing, builds, prints the speed figures
# make deb   installs what is missing, builds, makes the Debian package here:
#            apt install ./velmora-fmt_*.deb
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)

# CI (which sets CI=true) builds with warnings as errors.
CMAKE_FLAGS ?= $(if $(filter true 1,$(CI)),-DVM_WERROR=ON)

.PHONY: all deps build run test bench deb clean

all: build

deps:
	@bash scripts/setup.sh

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
# run and exits with 1 when a figure misses its target.
bench: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target velmora-bench
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ./$(BUILD)/bench/velmora-bench

# The package is made from the build tree (stripped). Older packages are
# removed first, so "apt install ./velmora-fmt_*.deb" finds the one just made.
deb: build
	rm -f $(BUILD)/velmora-fmt_*.deb velmora-fmt_*.deb
	cd $(BUILD) && cpack -G DEB
	cp $(BUILD)/velmora-fmt_*.deb .

clean:
	rm -rf $(BUILD)
