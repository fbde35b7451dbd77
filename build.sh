#!/usr/bin/env bash
# Builds Voltrix and starts it, runs every test, or packages it.
#   ./build.sh run      build the program and its data files only, in
#                       build-run/, then start it; the build's output goes to
#                       a log
#   ./build.sh test     build everything normally (in build/) and with
#                       AddressSanitizer + UBSan, and run all tests in both;
#                       where clang is installed, also fuzz each fuzz target
#                       for a short while
#   ./build.sh package  build a Debian package (.deb) in build-package/,
#                       hardened, and check it with lintian
# Each command keeps a build folder of its own, so that none reconfigures
# another's. ./build.sh --help lists the commands.
# What CMake (or the tests) need and cannot find is installed with apt-get
# where there is apt, saying what; elsewhere build.sh names what is missing.
# doc/hacking.md lists the dependencies and the plain cmake commands.
set -euo pipefail
cd "$(dirname "$0")"

say() { echo "build.sh: $*" >&2; }

jobs=$(nproc 2>/dev/null || echo 2)

# The dependencies as build.sh checks them: a name for people, the Debian
# package, and the check ("command NAME..." or "cmake VARIABLE", a result of
# the probe project below).
dependencies=(
  "CMake|cmake|command cmake"
  "a C++20 compiler|g++|command c++ g++ clang++"
  "pkg-config|pkg-config|command pkg-config pkgconf"
  "the ncursesw library and headers|libncurses-dev|cmake NCURSESW_FOUND"
  "the ALSA library and headers|libasound2-dev|cmake ALSA_FOUND"
)
test_dependencies=(
  "GoogleTest|libgtest-dev|cmake GTest_FOUND"
  "GMP's C++ interface (exact arithmetic of the tests)|libgmp-dev|cmake GMPXX_FOUND"
  "tmux|tmux|command tmux"
)
package_dependencies=(
  "dpkg-shlibdeps|dpkg-dev|command dpkg-shlibdeps"
  "file|file|command file"
  "lintian (Debian's package checker)|lintian|command lintian"
)

# Asks CMake, in a throwaway project, which libraries it finds the way
# CMakeLists.txt looks for them; prints NAME=1 for each found.
cmake_finds() {
  command -v cmake >/dev/null 2>&1 || return 0
  local probe
  probe=$(mktemp -d)
  cat >"$probe/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(voltrix_dependencies CXX)
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(NCURSESW QUIET ncursesw)
  pkg_check_modules(ALSA QUIET alsa)
  pkg_check_modules(GMPXX QUIET gmpxx)
endif()
find_package(GTest QUIET)
foreach(found NCURSESW_FOUND ALSA_FOUND GTest_FOUND GMPXX_FOUND)
  if(${found})
    message(STATUS "voltrix-found ${found}=1")
  endif()
endforeach()
CMAKE
  cmake -S "$probe" -B "$probe/build" 2>/dev/null | sed -n 's/^-- voltrix-found //p' || true
  rm -rf "$probe"
}

# The same answers without the probe, for a build folder that CMake has
# configured before (it found every library then): the libraries' pkg-config
# files still there, and the GoogleTest package the folder found. Prints
# nothing (so the probe runs) when the folder is not configured.
configured_finds() {
  local dir=$1
  [ -f "$dir/build.ninja" ] || [ -f "$dir/Makefile" ] || return 0
  command -v pkg-config >/dev/null 2>&1 || return 0
  pkg-config --exists ncursesw && echo NCURSESW_FOUND=1
  pkg-config --exists alsa && echo ALSA_FOUND=1
  pkg-config --exists gmpxx && echo GMPXX_FOUND=1
  local gtest
  gtest=$(sed -n 's/^GTest_DIR:PATH=//p' "$dir/CMakeCache.txt" 2>/dev/null)
  [ -n "$gtest" ] && [ -d "$gtest" ] && echo GTest_FOUND=1
  return 0
}

# The build folder of each command, whose configuration saves the probe.
build_dir_of() {
  case "$1" in
    run) echo build-run ;;
    test) echo build ;;
    package) echo build-package ;;
  esac
}

# missing run|test|package: "name|package" of each dependency not there, one a line.
missing() {
  local wanted=("${dependencies[@]}")
  [ "$1" = test ] && wanted+=("${test_dependencies[@]}")
  [ "$1" = package ] && wanted+=("${package_dependencies[@]}")
  local found entry name package check present
  found=$(configured_finds "$(build_dir_of "$1")")
  [ -n "$found" ] || found=$(cmake_finds)
  for entry in "${wanted[@]}"; do
    IFS='|' read -r name package check <<<"$entry"
    read -r -a check <<<"$check"
    present=no
    if [ "${check[0]}" = command ]; then
      for command_name in "${check[@]:1}"; do command -v "$command_name" >/dev/null 2>&1 && present=yes; done
    else
      grep -qx "${check[1]}=1" <<<"$found" && present=yes
    fi
    [ "$present" = yes ] || echo "$name|$package"
  done
}

# ensure_dependencies run|test|package: installs what is missing with apt-get, or
# names it and stops.
ensure_dependencies() {
  local lacking names packages
  lacking=$(missing "$1")
  [ -z "$lacking" ] && return 0
  names=$(cut -d'|' -f1 <<<"$lacking" | paste -sd, - | sed 's/,/, /g')
  packages=$(cut -d'|' -f2 <<<"$lacking" | paste -sd' ' -)
  if ! command -v apt-get >/dev/null 2>&1; then
    say "missing: $names."
    say "Install them (the Debian packages are: $packages) and run build.sh again."
    exit 1
  fi
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { say "missing $packages, and there is no sudo to install them"; exit 1; }
    sudo=(sudo)
  fi
  say "installing with apt-get: $packages"
  "${sudo[@]}" apt-get update -qq
  # shellcheck disable=SC2086 # one package a word
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq $packages >/dev/null
  lacking=$(missing "$1")
  if [ -n "$lacking" ]; then
    say "still missing after apt-get: $(cut -d'|' -f1 <<<"$lacking" | paste -sd, - | sed 's/,/, /g')"
    exit 1
  fi
}

# configure DIR [cmake options...]: Ninja where there is ninja, unless DIR was
# already set up with another generator.
configure() {
  local dir=$1
  shift
  local generator=()
  [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
  cmake -S . -B "$dir" "${generator[@]}" "$@" >/dev/null
}

# The libFuzzer targets, built by clang where it is installed: each fuzzes
# from its kept corpus (tests/fuzz/) with a fixed seed, for
# VOLTRIX_FUZZ_SECONDS (5 by default), all at once; prints the figures. A
# longer hunt: VOLTRIX_FUZZ_SECONDS=600 VOLTRIX_FUZZ_SEED=0 ./build.sh test
# (seed 0 draws a fresh one).
run_fuzz_targets() {
  command -v clang++ >/dev/null 2>&1 || { echo "clang++ not found: the fuzz targets are not built"; return 0; }
  timed "fuzz build" build_tree build-fuzz --target fuzz_targets -- -DCMAKE_CXX_COMPILER=clang++ -DVOLTRIX_FUZZ=ON \
    -DVOLTRIX_TESTS=OFF -DVOLTRIX_FUZZ_SECONDS="${VOLTRIX_FUZZ_SECONDS:-5}"
  # Each runs for a fixed time, so all at once however few the cores: on two,
  # each fuzzes on a share of them rather than the step taking three turns.
  local fuzz_jobs
  fuzz_jobs=$(cd build-fuzz && ctest -N -L fuzz | grep -c 'Test *#' || true)
  (cd build-fuzz && timed fuzzing ctest --output-on-failure -j "$((fuzz_jobs > jobs ? fuzz_jobs : jobs))" -L fuzz &&
    grep -h ' executions in ' Testing/Temporary/LastTest.log)
}

# build_tree DIR [build options...] -- [cmake options...]: configures DIR and builds it.
build_tree() {
  local dir=$1 build_options=()
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do build_options+=("$1"); shift; done
  [ "${1:-}" = -- ] && shift
  configure "$dir" "$@" && cmake --build "$dir" -j "$jobs" "${build_options[@]}"
}

# timed STEP COMMAND...: runs the command and says how long it took, and the
# processor time it used (which a machine shared with others inflates less),
# so that a run of the test command shows where its time goes
# (bench/suite_time.sh).
timed() {
  local step=$1 start=$SECONDS shell=$BASHPID cpu_before
  shift
  cpu_before=$(children_cpu "$shell")
  "$@" || return
  say "$step: $((SECONDS - start)) s, $(($(children_cpu "$shell") - cpu_before)) s of CPU"
}
# children_cpu PID: the user and system time of the finished children of the
# process, in whole seconds (/proc/PID/stat: cutime and cstime, in ticks).
children_cpu() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || { echo 0; return; }
  awk -v hz="$(getconf CLK_TCK)" '{ printf "%d\n", ($14 + $15) / hz + 0.5 }' <<<"${stat##*) }"
}

usage() {
  cat <<USAGE
usage: $0 COMMAND
  run      build the program in build-run/ and start it
  test     build everything in build/ and run every test (also under the
           sanitizers, and the fuzz targets where clang is installed)
  package  build a Debian package of the program in build-package/ and
           check it with lintian
  --help   show this help
USAGE
}

command=${1:-}
case "$command" in
  run | test | package)
    if [ $# -gt 1 ]; then
      say "$command takes no arguments (got '${*:2}')"
      usage >&2
      exit 2
    fi
    ;;
  -h | --help)
    usage
    exit 0
    ;;
  "")
    say "no command given"
    usage >&2
    exit 2
    ;;
  *)
    say "unknown command '$command'"
    usage >&2
    exit 2
    ;;
esac

case "$command" in
  run)
    ensure_dependencies run
    log=build-run/build.log
    mkdir -p build-run
    say "building the program and its data files (output in $log)"
    if ! { configure build-run -DVOLTRIX_TESTS=OFF && cmake --build build-run -j "$jobs" --target voltrix; } >"$log" 2>&1; then
      tail -n 40 "$log" >&2
      say "the build failed; the whole output is in $log"
      exit 1
    fi
    cd build-run && exec ./voltrix
    ;;
  test)
    ensure_dependencies test
    # The end-to-end tests mostly wait for a terminal: at least 8 at once,
    # however few the cores.
    test_jobs=$((jobs > 8 ? jobs : 8))
    started=$SECONDS
    # Line tables (-g1) are all the debugging a test run needs, for three
    # quarters of the compile time of full debugging information.
    timed build build_tree build -- -DVOLTRIX_TESTS=ON -DVOLTRIX_WERROR=ON \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
    (cd build && timed ctest ctest --output-on-failure -j "$test_jobs")
    # The sanitizer tree compiles everything again, instrumented, tests included.
    timed "sanitizer build" build_tree build-sanitize -- -DVOLTRIX_TESTS=ON -DVOLTRIX_SANITIZE=ON -DVOLTRIX_WERROR=ON
    (cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      timed "sanitizer ctest" ctest --output-on-failure -j "$test_jobs")
    run_fuzz_targets
    say "all tests passed in $((SECONDS - started)) s"
    ;;
  package)
    ensure_dependencies package
    configure build-package -DVOLTRIX_TESTS=OFF -DCMAKE_BUILD_TYPE=Release -DVOLTRIX_HARDENING=ON -DVOLTRIX_SHARED_LIBRARIES=ON
    cmake --build build-package -j "$jobs"
    # CPack names what it made: "CPack: - package: PATH generated."
    package=$(cd build-package && cpack | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p')
    [ -n "$package" ] || { say "cpack made no package"; exit 1; }
    package=$(realpath --relative-to=. "$package")
    # Debian's own checks, the informational and pedantic ones too: a package
    # Debian would take says nothing here. Status 1 is a finding, 2 a failure
    # of lintian itself; its stderr (where it warns when run as root) is not
    # about the package.
    lintian_status=0
    findings=$(lintian -I --pedantic "$package" 2>"build-package/lintian.err") || lintian_status=$?
    if [ "$lintian_status" -gt 1 ]; then
      cat build-package/lintian.err >&2
      say "lintian could not check $package (status $lintian_status)"
      exit 1
    fi
    if [ -n "$findings" ] || [ "$lintian_status" -ne 0 ]; then
      echo "$findings" >&2
      say "lintian finds fault with $package"
      exit 1
    fi
    say "built $package (lintian -I --pedantic: nothing to say)"
    say "install it with: sudo apt install ./$package (sudo apt remove voltrix removes it)"
    ;;
esac
