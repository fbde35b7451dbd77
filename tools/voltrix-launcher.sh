#!/bin/sh
# The installed `voltrix` command: starts the program in its data directory,
# where its five data files are, from wherever it is called, also through a
# symbolic link to this script (or a chain of them).
self=$0
while [ -L "$self" ]; do
  target=$(readlink -- "$self") || exit 1
  case $target in
    /*) self=$target ;;
    *) self=$(dirname -- "$self")/$target ;;
  esac
done
bin=$(CDPATH= cd -- "$(dirname -- "$self")" && pwd -P) || exit 1
cd -- "$bin/../share/voltrix" || exit 1
exec "$bin/../libexec/voltrix/voltrix" "$@"
