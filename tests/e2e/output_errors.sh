#!/usr/bin/env bash
# End to end: the options that only write to standard output fail when the
# output cannot be written (/dev/full: no space left): status 1 and a message
# on stderr, never a silent 0.

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require_program

[ -w /dev/full ] || e2e_fail "no /dev/full on this machine"
for option in --help --version --files; do
  message="$("$E2E_BINARY_DIR/voltrix" "$option" 2>&1 >/dev/full)"
  status=$?
  [ "$status" = 1 ] || e2e_fail "voltrix $option > /dev/full: status $status, expected 1"
  case "$message" in
    "voltrix: cannot write the output: "*) ;;
    *) e2e_fail "voltrix $option > /dev/full: no message on stderr (got \"$message\")" ;;
  esac
  "$E2E_BINARY_DIR/voltrix" "$option" >/dev/null 2>&1 || e2e_fail "voltrix $option > /dev/null should succeed"
  e2e_pass "voltrix $option > /dev/full: status 1 and \"$message\""
done

# voltrix solve: a solution, JSON and its help into a full disk and into a
# closed standard output.
for arguments in "parallel --volts 12 100 300" "parallel --json --volts 12 100 300" "--help"; do
  # shellcheck disable=SC2086 # one argument a word
  for target in full closed; do
    if [ "$target" = full ]; then
      message="$("$E2E_BINARY_DIR/voltrix" solve $arguments 2>&1 >/dev/full)"
    else
      message="$("$E2E_BINARY_DIR/voltrix" solve $arguments 2>&1 >&-)"
    fi
    status=$?
    [ "$status" = 1 ] || e2e_fail "voltrix solve $arguments, output $target: status $status, expected 1"
    case "$message" in
      "voltrix solve: cannot write the output: "*) ;;
      *) e2e_fail "voltrix solve $arguments, output $target: no message on stderr (got \"$message\")" ;;
    esac
  done
  e2e_pass "voltrix solve $arguments into a full or closed output: status 1 and a message"
done
