# Two commands for a newcomer on a fresh Debian machine:
#   make run   installs what is missing, builds, creates the database and starts the program
#   make test  installs what is missing, builds and runs every test
BUILD := build

.PHONY: run test

run:
	bash scripts/install-deps.sh
	cmake -S . -B $(BUILD) -G Ninja >/dev/null
	cmake --build $(BUILD)
	@mkdir -p $(BUILD)/data
	@[ -f $(BUILD)/data/innboard.gdb ] || $(BUILD)/innboard-createdb --demo $(BUILD)/data/innboard.gdb
	@bash scripts/dev-settings.sh
	cd $(BUILD) && ./innboard

test:
	bash scripts/install-deps.sh
	cmake -S . -B $(BUILD) -G Ninja >/dev/null
	cmake --build $(BUILD)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
