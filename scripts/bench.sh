#!/usr/bin/env bash
# Installs what is missing, builds, and runs the benchmarks. Extra arguments go
# to Google Benchmark (for example --benchmark_filter=EngineFrame). Fails when a
# benchmark reports an error instead of a measure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh > /dev/null
# Google Benchmark exits 0 even when a benchmark stops with an error: the JSON
# it writes says so, and then this script fails, naming each one.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
build/cardova_bench --benchmark_out="$out" --benchmark_out_format=json "$@"
failed=$(awk -F'"' '/"name":/ { name = $4 } /"error_occurred": true/ { print name }' "$out")
if [ -n "$failed" ]; then
  echo "bench.sh: these benchmarks did not measure:" >&2
  echo "$failed" >&2
  exit 1
fi
