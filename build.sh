#!/usr/bin/env bash
# Builds Voltrix and either starts it or runs every test.
#   ./build.sh run    build, then start the program in build/ beside its data files
#   ./build.sh test   build normally and with AddressSanitizer + UBSan, run all tests in both;
#                     where clang is installed, also fuzz each fuzz target for a short while
set -euo pipefail
cd "$(dirname "$0")"

# Installs what a fresh Debian machine lacks, once.
ensure_packages() {
  local wanted=(cmake g++ pkg-config libncurses-dev libasound2-dev libgtest-dev tmux)
  local missing=()
  for package in "${wanted[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
}

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
jobs=$(nproc 2>/dev/null || echo 2)

build() {  # build <dir> [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" "${generator[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

# The libFuzzer targets, built by clang where it is installed: each fuzzes
# for 30 s from its kept corpus (tests/fuzz/), all at once; prints the figures.
run_fuzz_targets() {
  command -v clang++ >/dev/null 2>&1 || { echo "clang++ not found: the fuzz targets are not built"; return 0; }
  build build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DVOLTRIX_FUZZ=ON -DVOLTRIX_TESTS=OFF -DVOLTRIX_FUZZ_SECONDS=30
  (cd build-fuzz && ctest --output-on-failure -j "$jobs" -L fuzz &&
    grep -h ' executions in ' Testing/Temporary/LastTest.log)
}

case "${1:-}" in
  run)
    ensure_packages
    build build -DCMAKE_BUILD_TYPE=Release
    cd build && exec ./voltrix
    ;;
  test)
    ensure_packages
    build build
    (cd build && ctest --output-on-failure -j "$jobs")
    build build-sanitize -DVOLTRIX_SANITIZE=ON
    (cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")
    run_fuzz_targets
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
