# make run   installs what is missing, builds, starts Velmora FMT
# make test  installs what is missing, builds, runs the whole test suite
# make bench installs what is missing, builds, prints the speed figures
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build run test bench clean

all: build

deps:
	@bash scripts/setup.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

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

clean:
	rm -rf $(BUILD)
