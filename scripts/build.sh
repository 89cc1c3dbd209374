#!/usr/bin/env bash
# Configures and builds one configuration: build/ (default), or build-sanitize/
# with --sanitize (AddressSanitizer and UndefinedBehaviorSanitizer, no benchmarks).
# CARDOVA_JOBS=N caps the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
case "${1:-}" in
  "") ;;
  --sanitize)
    dir=build-sanitize
    flags=(-DCMAKE_BUILD_TYPE=Debug -DCARDOVA_SANITIZE=ON -DCARDOVA_BENCHMARKS=OFF)
    ;;
  *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
esac

cmake -S . -B "$dir" "${flags[@]}" > /dev/null
cmake --build "$dir" -j "${CARDOVA_JOBS:-$(nproc)}"
