#!/usr/bin/env bash
# Builds Voltrix and starts it, runs every test, or packages it:
#   ./build.sh run      build the program and its data files in build-run/
#                       (the output in build-run/build.log) and start it
#   ./build.sh test     build everything in build/ and run every test, again
#                       with AddressSanitizer and UBSan in build-sanitize/, and,
#                       where clang is installed, fuzz each fuzz target for a
#                       while (build-fuzz/)
#   ./build.sh package  build a hardened Debian package in build-package/ and
#                       check it with lintian
# What is missing is installed with apt-get where there is apt (through sudo
# when not root), saying what; elsewhere build.sh names it. doc/hacking.md
# lists the dependencies and the plain cmake commands.
set -euo pipefail
cd "$(dirname "$0")"
say() { echo "build.sh: $*" >&2; }
jobs=$(nproc 2>/dev/null || echo 2)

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

# What each command needs: "name|Debian package|check", the check a command
# (any of those named) or "module M", a module pkg-config knows, as
# CMakeLists.txt looks for it.
run_needs=(
  "CMake|cmake|cmake"
  "a C++20 compiler|g++|c++ g++ clang++"
  "pkg-config|pkg-config|pkg-config pkgconf"
  "the ncursesw library and headers|libncurses-dev|module ncursesw"
  "the ALSA library and headers|libasound2-dev|module alsa"
)
test_needs=(
  "GoogleTest|libgtest-dev|module gtest_main"
  "GMP's C++ interface (exact arithmetic of the tests)|libgmp-dev|module gmpxx"
  "tmux|tmux|tmux"
)
package_needs=(
  "dpkg-shlibdeps|dpkg-dev|dpkg-shlibdeps"
  "file|file|file"
  "lintian (Debian's package checker)|lintian|lintian"
)

# missing NEED...: "name|package" of each need not met, one a line.
missing() {
  local need name package check found word
  for need in "$@"; do
    IFS='|' read -r name package check <<<"$need"
    found=no
    if [[ $check == module\ * ]]; then
      pkg-config --exists "${check#module }" 2>/dev/null && found=yes
    else
      for word in $check; do command -v "$word" >/dev/null 2>&1 && found=yes; done
    fi
    [ "$found" = yes ] || echo "$name|$package"
  done
}

# ensure NEED...: installs what is missing with apt-get, or names it and stops.
ensure() {
  local lacking names packages sudo=()
  lacking=$(missing "$@")
  [ -z "$lacking" ] && return 0
  names=$(cut -d'|' -f1 <<<"$lacking" | paste -sd, - | sed 's/,/, /g')
  packages=$(cut -d'|' -f2 <<<"$lacking" | paste -sd' ' -)
  if ! command -v apt-get >/dev/null 2>&1; then
    say "missing: $names."
    say "Install them (the Debian packages are: $packages) and run build.sh again."
    exit 1
  fi
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { say "missing $packages, and there is no sudo to install them"; exit 1; }
    sudo=(sudo)
  fi
  say "installing with apt-get: $packages"
  "${sudo[@]}" apt-get update -qq
  # shellcheck disable=SC2086 # one package a word
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq $packages >/dev/null
  lacking=$(missing "$@")
  [ -z "$lacking" ] || { say "still missing after apt-get: $(cut -d'|' -f1 <<<"$lacking" | paste -sd' ' -)"; exit 1; }
}

# build DIR [TARGET] -- [cmake options...]: configures DIR (with Ninja where it
# is installed, unless DIR has another generator already) and builds it.
build() {
  local dir=$1 target=()
  shift
  [ "$1" != -- ] && { target=(--target "$1"); shift; }
  shift
  local generator=()
  [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
  cmake -S . -B "$dir" "${generator[@]}" "$@" >/dev/null && cmake --build "$dir" -j "$jobs" "${target[@]}"
}

# timed STEP COMMAND...: runs the command, then says how long it took and the
# processor time it used, children included (/proc/PID/stat: cutime and
# cstime), which a machine shared with others inflates less
# (bench/suite_time.sh reads these lines).
timed() {
  local step=$1 start=$SECONDS shell=$BASHPID before
  shift
  before=$(children_cpu "$shell")
  "$@" || return
  say "$step: $((SECONDS - start)) s, $(($(children_cpu "$shell") - before)) s of CPU"
}
children_cpu() {
  local stat
  stat=$(cat "/proc/$1/stat")
  awk -v hz="$(getconf CLK_TCK)" '{ printf "%d\n", ($14 + $15) / hz + 0.5 }' <<<"${stat##*) }"
}

command=${1:-}
case "$command" in
  run | test | package)
    [ $# -eq 1 ] || { say "$command takes no arguments (got '${*:2}')"; usage >&2; exit 2; } ;;
  -h | --help) usage; exit 0 ;;
  "") say "no command given"; usage >&2; exit 2 ;;
  *) say "unknown command '$command'"; usage >&2; exit 2 ;;
esac

case "$command" in
  run)
    ensure "${run_needs[@]}"
    mkdir -p build-run
    say "building the program and its data files (output in build-run/build.log)"
    if ! build build-run voltrix -- -DVOLTRIX_TESTS=OFF >build-run/build.log 2>&1; then
      tail -n 40 build-run/build.log >&2
      say "the build failed; the whole output is in build-run/build.log"
      exit 1
    fi
    cd build-run && exec ./voltrix
    ;;
  test)
    ensure "${run_needs[@]}" "${test_needs[@]}"
    started=$SECONDS
    test_jobs=$((jobs > 8 ? jobs : 8))  # the end-to-end tests mostly wait on a terminal
    # lld, where installed, links in a third of the time of ld.
    options=(-DVOLTRIX_WERROR=ON)
    command -v ld.lld >/dev/null 2>&1 && options+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)
    clang=()
    command -v clang++ >/dev/null 2>&1 && clang=(-DCMAKE_CXX_COMPILER=clang++)
    # The fuzz tree (clang) builds from the start at the lowest priority, on
    # what the other steps leave of the processors, in a process group of its
    # own that is stopped if build.sh stops first.
    if [ ${#clang[@]} -gt 0 ]; then
      mkdir -p build-fuzz
      set -m
      (renice -n 19 -p "$BASHPID" >/dev/null
        timed "fuzz build" build build-fuzz fuzz_targets -- "${clang[@]}" "${options[@]}" -DVOLTRIX_FUZZ=ON \
          -DVOLTRIX_FUZZ_SECONDS="${VOLTRIX_FUZZ_SECONDS:-5}") >build-fuzz/build.log 2>&1 &
      fuzz=$!
      set +m
      trap 'kill -- "-$fuzz" 2>/dev/null || true' EXIT
    fi
    # The normal tree with line tables only (-g1): all a test run needs, for
    # three quarters of the compile time of full debugging information.
    timed build build build -- "${options[@]}" -DVOLTRIX_TESTS=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
    (cd build && timed ctest ctest --output-on-failure -j "$test_jobs")
    # The sanitizer tree by clang where installed: it compiles the tests with
    # the sanitizers in half the time GCC takes, and warns of its own.
    timed "sanitizer build" build build-sanitize -- "${clang[@]}" "${options[@]}" -DVOLTRIX_TESTS=ON -DVOLTRIX_SANITIZE=ON
    (cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      timed "sanitizer ctest" ctest --output-on-failure -j "$test_jobs")
    if [ ${#clang[@]} -eq 0 ]; then
      echo "clang++ not found: the fuzz targets are not built"
    elif ! wait "$fuzz"; then
      tail -n 40 build-fuzz/build.log >&2
      say "the fuzz build failed; the whole output is in build-fuzz/build.log"
      exit 1
    else
      grep '^build.sh: fuzz build: ' build-fuzz/build.log >&2
      # Each fuzzes for a fixed time from its kept corpus with a fixed seed,
      # all at once however few the processors (VOLTRIX_FUZZ_SECONDS=600
      # VOLTRIX_FUZZ_SEED=0 ./build.sh test: a longer hunt from a fresh seed).
      (cd build-fuzz && timed fuzzing ctest --output-on-failure -j "$(ls ../tests/fuzz/*_fuzz.cpp | wc -l)" &&
        grep -h ' executions in ' Testing/Temporary/LastTest.log)
    fi
    say "all tests passed in $((SECONDS - started)) s"
    ;;
  package)
    ensure "${run_needs[@]}" "${package_needs[@]}"
    build build-package -- -DVOLTRIX_TESTS=OFF -DCMAKE_BUILD_TYPE=Release -DVOLTRIX_HARDENING=ON \
      -DVOLTRIX_SHARED_LIBRARIES=ON
    # CPack names what it made: "CPack: - package: PATH generated."
    package=$(cd build-package && cpack | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p')
    [ -n "$package" ] || { say "cpack made no package"; exit 1; }
    package=$(realpath --relative-to=. "$package")
    # Debian's own checks, the informational and pedantic ones too: a package
    # Debian would take says nothing. Status 1 is a finding, 2 a failure of
    # lintian itself; its stderr (where it warns when run as root) is not
    # about the package.
    status=0
    findings=$(lintian -I --pedantic "$package" 2>build-package/lintian.err) || status=$?
    if [ "$status" -gt 1 ]; then
      cat build-package/lintian.err >&2
      say "lintian could not check $package (status $status)"
      exit 1
    elif [ -n "$findings" ] || [ "$status" -ne 0 ]; then
      echo "$findings" >&2
      say "lintian finds fault with $package"
      exit 1
    fi
    say "built $package (lintian -I --pedantic: nothing to say)"
    say "install it with: sudo apt install ./$package (sudo apt remove voltrix removes it)"
    ;;
esac
