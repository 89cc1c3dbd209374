#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. With --sanitize the
# tests run in the AddressSanitizer/UndefinedBehaviorSanitizer build instead;
# with --web, the browser build's tests (web/test/run.sh): the unit tests as
# wasm under node and the game in headless Chromium.
# Fails on any build error or failing test. CARDOVA_JOBS=N caps the parallel
# build and test jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
case "${1:-}" in
  "") ;;
  --sanitize) dir=build-sanitize ;;
  --web) shift; exec web/test/run.sh "$@" ;;
  *) echo "usage: $0 [--sanitize | --web [--figures]]" >&2; exit 2 ;;
esac

scripts/install-deps.sh
scripts/build.sh "$@"
# No window or sound card needed.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# libdbus's leak at exit, and nothing else, is let through (see the file).
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt"
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "${CARDOVA_JOBS:-$(nproc)}"
