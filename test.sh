#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every check. It needs no display.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

jobs=$(getconf _NPROCESSORS_ONLN)

# Takes the build folder, then any options for CMake.
build_and_test() {
  cmake -S . -B "$@" -DCMAKE_REQUIRE_FIND_PACKAGE_GTest=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  cmake --build "$1" --parallel "$jobs"
  ctest --test-dir "$1" --parallel "$jobs" --output-on-failure --no-tests=error
}

for_sources() {
  find app screens board pieces platform tests -name "$1" -print0 |
    xargs -0 -n 1 -P "$jobs" "${@:2}"
}

install_missing "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

echo "== Tests, and the real game on a virtual desktop"
build_and_test build

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
build_and_test build/sanitized -DBRELTA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug

echo "== clang-format"
for_sources '*.h' clang-format --dry-run --Werror
for_sources '*.cpp' clang-format --dry-run --Werror

echo "== clang-tidy"
for_sources '*.cpp' clang-tidy -p build --quiet 2>&1 | sed '/warnings\? generated\.$/d'

echo "All checks passed."
