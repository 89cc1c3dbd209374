#!/usr/bin/env bash
# The browser build's tests: the unit tests as wasm under node (those that
# need what a browser's wasm has not, listed in node-skips.txt with the
# reason, are skipped), then the game in Debian's headless Chromium.
#   --figures   also measure sizes, start times, frame times and the idle page
# Prints one line "N passed, N failed" at the end; fails when any failed.
set -uo pipefail
cd "$(dirname "$0")/../.."
figures=()
[ "${1:-}" = "--figures" ] && figures=(--figures)

scripts/web.sh --build-only || { echo "0 passed, 1 failed"; exit 1; }
export NODE_PATH=/usr/share/nodejs
cmake --build build-web/cmake --target cardova_tests -j "${CARDOVA_JOBS:-8}" > /dev/null ||
  { echo "the wasm unit tests do not build"; echo "0 passed, 1 failed"; exit 1; }

# --- Unit tests under node.
skips=$(grep -v '^#' web/test/node-skips.txt | awk -F'\t' 'NF >= 2 {print $1}' | paste -sd: -)
while IFS=$'\t' read -r name why; do
  case "$name" in ''|'#'*) continue ;; esac
  echo "skipped under node: $name ($why)"
done < web/test/node-skips.txt
data=$(mktemp -d)
unit=build-web/node-tests.log
(cd build-web/cmake && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$data" XDG_DATA_HOME="$data" \
   timeout 1200 node --no-experimental-fetch cardova_tests.js --gtest_filter="-$skips" --gtest_brief=1 --gtest_color=no) > "$unit" 2>&1
rm -rf "$data"
unit_passed=$(grep -oE '\[  PASSED  \] [0-9]+' "$unit" | grep -oE '[0-9]+$' || echo 0)
unit_failed=$(grep -oE '^ ?[0-9]+ FAILED TESTS?' "$unit" | grep -oE '^ ?[0-9]+' | tr -d ' ' || true)
unit_failed=${unit_failed:-0}
# The summary can be lost when the program ends before node has written it:
# each failed test's own line counts as well.
named=$(grep -oE '^\[  FAILED  \] [A-Za-z_][A-Za-z0-9_/.]*' "$unit" | sort -u | wc -l)
[ "$named" -gt "$unit_failed" ] && unit_failed=$named
if ! grep -q '\[  PASSED  \]' "$unit"; then
  tail -20 "$unit"
  unit_failed=$((unit_failed + 1))
fi
grep -E '^\[  FAILED  \] [A-Za-z]' "$unit" | sort -u
echo "unit tests under node: $unit_passed passed, $unit_failed failed (log: $unit)"

# --- The game in headless Chromium, driven by playwright-core from npm (no browser download).
chromium=${CARDOVA_CHROMIUM:-$(command -v chromium || true)}
if [ -z "$chromium" ]; then
  echo "no chromium on PATH (or CARDOVA_CHROMIUM)"
  echo "$unit_passed passed, $((unit_failed + 1)) failed"
  exit 1
fi
if [ ! -e web/test/node_modules/.package-lock.json ] || [ web/test/package-lock.json -nt web/test/node_modules/.package-lock.json ]; then
  (cd web/test && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent) ||
    { echo "npm ci failed"; echo "$unit_passed passed, $((unit_failed + 1)) failed"; exit 1; }
fi
browser=build-web/browser-test.log
node web/test/browser-test.js --site build-web/site --chromium "$chromium" --shots build-web/shots "${figures[@]}" \
  2>&1 | tee "$browser" | grep -v ' passed, .* failed$'
b_passed=$(grep -oE '^[0-9]+ passed' "$browser" | tail -1 | grep -oE '[0-9]+' || echo 0)
b_failed=$(grep -oE ', [0-9]+ failed$' "$browser" | tail -1 | grep -oE '[0-9]+' || echo 1)

passed=$((unit_passed + b_passed))
failed=$((unit_failed + b_failed))
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
