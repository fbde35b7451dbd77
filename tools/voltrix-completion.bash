# Bash completion for voltrix: its options; for `voltrix solve` the problems,
# the options of the problem chosen (and of what series solves for; two of
# ohms' four, one of the divider's resistors), the values of --find and a file
# for --input; for `voltrix practice` the kinds, the options and the levels.
# Installed as share/bash-completion/completions/
# voltrix, where bash-completion finds it; it needs nothing of bash-completion.

_voltrix() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=
  [ "$COMP_CWORD" -gt 0 ] && prev=${COMP_WORDS[COMP_CWORD - 1]}
  # bash splits --find=V at the '=' into three words.
  if [ "$cur" = = ]; then
    cur=
  elif [ "$prev" = = ] && [ "$COMP_CWORD" -gt 1 ]; then
    prev=${COMP_WORDS[COMP_CWORD - 2]}
  fi
  COMPREPLY=()

  if [ "$COMP_CWORD" -eq 1 ]; then
    mapfile -t COMPREPLY < <(compgen -W "solve practice --help --version --files" -- "$cur")
    return 0
  fi
  if [ "${COMP_WORDS[1]}" = practice ]; then
    _voltrix_practice "$cur" "$prev"
    return 0
  fi
  [ "${COMP_WORDS[1]}" = solve ] || return 0

  case $prev in
    --input)
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return 0
      ;;
    --find)
      mapfile -t COMPREPLY < <(compgen -W "V I Rx" -- "$cur")
      return 0
      ;;
    --volts | --current | --count | --ohms | --watts | --forward | --out | --r1 | --r2)
      return 0 # a value of the user's own
      ;;
  esac

  # What is on the line so far: the problem (the first word that is neither
  # an option nor an option's value), --find's value, the options given.
  local problem= find= given=" " i word
  for ((i = 2; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    [ "$word" = -- ] && break
    case $word in
      --find | --volts | --current | --count | --ohms | --watts | --forward | --out | --r1 | --r2)
        given+="$word "
        if [ "${COMP_WORDS[i + 1]}" = = ]; then ((i++)); fi
        [ "$word" = --find ] && find=${COMP_WORDS[i + 1]}
        ((i++))
        ;;
      --input)
        problem=-
        if [ "${COMP_WORDS[i + 1]}" = = ]; then ((i++)); fi
        ((i++))
        ;;
      --*=*)
        given+="${word%%=*} "
        [ "${word%%=*}" = --find ] && find=${word#*=}
        [ "${word%%=*}" = --input ] && problem=-
        ;;
      --*) given+="$word " ;;
      *) [ -z "$problem" ] && problem=$word ;;
    esac
  done

  local options
  case $problem in
    "") options="series parallel series-parallel rc lr ohms led divider - --input --json --explain --help" ;;
    -) options="--json --explain" ;; # the problems come one a line
    series)
      case $find in
        [Vv]) options="--current" ;;
        [Ii]) options="--volts" ;;
        [Rr] | [Rr][Xx]) options="--volts --current" ;;
        *) options="--find" ;;
      esac
      ;;
    parallel | series-parallel) options="--volts" ;;
    rc | lr) options="--volts --count" ;;
    ohms)
      # Two of the four: none more once two are given.
      options="--volts --current --ohms --watts"
      local count=0 option
      for option in $options; do
        [[ $given == *" $option "* ]] && count=$((count + 1))
      done
      [ "$count" -ge 2 ] && options=
      ;;
    led) options="--volts --forward --current" ;;
    divider)
      # One of --r1 and --r2.
      options="--volts --out"
      [[ $given == *" --r1 "* || $given == *" --r2 "* ]] || options+=" --r1 --r2"
      ;;
    *) return 0 ;;
  esac
  [ -n "$problem" ] && [ "$problem" != - ] && options+=" --json --explain --help"
  # An option given once is not offered again.
  local offered= option
  for option in $options; do
    [[ $given == *" $option "* ]] || offered+="$option "
  done
  mapfile -t COMPREPLY < <(compgen -W "$offered" -- "$cur")
  return 0
}
# voltrix practice: the kind first (once), then the options not given yet;
# after --mark, the names and answers are the user's own.
_voltrix_practice() {
  local cur=$1 prev=$2
  case $prev in
    --level)
      mapfile -t COMPREPLY < <(compgen -W "textbook mixed" -- "$cur")
      return 0
      ;;
    --count | --seed) return 0 ;;
  esac
  [ "$COMP_CWORD" -gt 2 ] && [ "${COMP_WORDS[2]}" = --mark ] && return 0
  local kind= given=" " i word
  for ((i = 2; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    case $word in
      --level | --count | --seed)
        given+="$word "
        if [ "${COMP_WORDS[i + 1]}" = = ]; then ((i++)); fi
        ((i++))
        ;;
      --*=*) given+="${word%%=*} " ;;
      --*) given+="$word " ;;
      *) kind=$word ;;
    esac
  done
  local options
  if [ -z "$kind" ]; then
    options="series parallel series-parallel rc lr mixed --help"
    [ "$COMP_CWORD" -eq 2 ] && options+=" --mark"
  else
    options="--level --count --seed --answers --explain --json --help"
  fi
  local offered= option
  for option in $options; do
    [[ $given == *" $option "* ]] || offered+="$option "
  done
  mapfile -t COMPREPLY < <(compgen -W "$offered" -- "$cur")
}
complete -F _voltrix voltrix
