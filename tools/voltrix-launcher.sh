#!/bin/sh
# The installed `voltrix` command: starts the program in its data directory,
# where its five data files are, from wherever it is called.
bin=$(CDPATH= cd -- "$(dirname -- "$0")" && pwd) || exit 1
cd -- "$bin/../share/voltrix" || exit 1
exec "$bin/../libexec/voltrix/voltrix" "$@"
