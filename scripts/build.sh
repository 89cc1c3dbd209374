#!/usr/bin/env bash
# Configures and builds one configuration: build/ (default) or build-sanitize/ (--sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  flags=(-DCMAKE_BUILD_TYPE=Debug -DCARDOVA_SANITIZE=ON -DCARDOVA_BENCHMARKS=OFF)
fi

cmake -S . -B "$dir" "${flags[@]}" > /dev/null
cmake --build "$dir" -j "$(nproc)"
echo "$dir"
