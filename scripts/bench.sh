#!/usr/bin/env bash
# Installs what is missing, builds, and runs the benchmarks. Extra arguments go
# to Google Benchmark (for example --benchmark_filter=EngineFrame).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh > /dev/null
exec build/cardova_bench "$@"
